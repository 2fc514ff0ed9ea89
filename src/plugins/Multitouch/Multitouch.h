#pragma once

#include "brio/Root.h"

namespace plugins {

/// A register of the touches in use, with a limit on their number. Loading it switches multitouch on.
class Multitouch : public brio::Plugin {
public:
    static constexpr std::string_view name = "Multitouch";

    explicit Multitouch(brio::Root& root) { root.runtime.input.multitouch = true; }

    void add(int id) { ids_.insert(id); }
    void remove(int id) { ids_.erase(id); }
    void clear() { ids_.clear(); }

    /// Throws when more than that are registered.
    void limit(std::size_t count) {
        if (ids_.size() > count)
            throw std::logic_error("Too many touches. You must remove excess touches before limiting.");
        limit_ = count;
    }
    bool isPermitted(int id) const { return ids_.contains(id) || !isLimitReached(); }
    bool isLimitReached() const { return ids_.size() >= limit_; }

private:
    std::set<int> ids_;
    std::size_t limit_ = 10;
};

} // namespace plugins
