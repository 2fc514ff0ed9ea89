#pragma once

#include <map>
#include <stdexcept>
#include <string>

namespace brio {

/// What can be loaded by module path, such as "com.game.scene.title".
template <class Module>
class Registry {
public:
    void add(std::string path, Module module) { modules_.insert_or_assign(std::move(path), std::move(module)); }

    /// Throws for a path that nothing was added under.
    const Module& at(std::string_view path) const {
        const auto found = modules_.find(path);
        if (found == modules_.end())
            throw std::runtime_error("module '" + std::string(path) + "' not found");
        return found->second;
    }

private:
    std::map<std::string, Module, std::less<>> modules_;
};

} // namespace brio
