#pragma once

#include "brio/Registry.h"
#include "brio/bus/Record.h"

#include <array>
#include <bit>
#include <set>
#include <vector>

namespace brio {

class Console;

using Phases = std::vector<PhaseName>;

/// The members of a namespace, which holds nothing else.
template <class Namespace>
Phases phasesOf(const Namespace& space) {
    const auto all = std::bit_cast<std::array<PhaseName, sizeof(Namespace) / sizeof(PhaseName)>>(space);
    return {all.begin(), all.end()};
}

/// The namespaces whose phases may be sent.
class Events {
public:
    /// Starts out with `DATA`, `PLUGIN`, and the game's "pause" and "resume".
    explicit Events(const Console& console);

    /// The plugins' events files, registered when their plugin announces them.
    Registry<Phases> files;

    /// Registers namespaces. One that exists keeps its phases and gains the new ones.
    template <class... Namespaces>
    void operator()(const Namespaces&... spaces) {
        add({phasesOf(spaces)...});
    }
    void add(const std::vector<Phases>& spaces);

    bool has(const PhaseName& phase) const;
    /// The phases of a namespace, by its name in upper case: "GAME".
    const std::set<std::string_view>* find(std::string_view upperName) const;

private:
    const Console& console_;
    std::map<std::string_view, std::set<std::string_view>> spaces_;
};

} // namespace brio
