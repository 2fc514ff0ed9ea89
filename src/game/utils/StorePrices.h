#pragma once

#include "engine/time/Scope.h"

#include <string>

namespace brio {
class Root;
}

namespace game {

/// What a costume costs. Asks the store when it is made, and again at every resume.
class StorePrices {
public:
    explicit StorePrices(brio::Root& root);

    /// All costumes cost the same. The text is the store's own, once it has answered.
    const std::string& getPrice() const { return price_; }

private:
    void ask();

    brio::Root& root_;
    std::string price_ = "$0.99";
    engine::Scope scope_;
};

} // namespace game
