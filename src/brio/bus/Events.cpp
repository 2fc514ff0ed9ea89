/*
 * Records which phases may be sent, as a set of phase names under each namespace name. The
 * Dispatcher asks has before it delivers, so a namespace must be added before its first send.
 * Names are stored as views, so their text must outlive this object.
 */
#include "brio/bus/Events.h"

#include "brio/Console.h"
#include "brio/bus/namespaces.h"
#include "brio/strings.h"

namespace brio {

namespace {

std::string upperNameOf(std::string_view name) {
    // "game_event" gives "GAME". Without the suffix rfind returns npos, and the whole name is
    // kept.
    return upper(name.substr(0, name.rfind("_event")));
}

} // namespace

Events::Events(const Console& console) : console_(console) {
    (*this)(DATA, PLUGIN, GAME_CLOCK);
}

void Events::add(const std::vector<Phases>& spaces) {
    console_.log("load events");
    for (const Phases& phases : spaces) {
        if (!phases.empty() && spaces_.contains(phases.front().name))
            console_.log("Merge " + upperNameOf(phases.front().name));
        for (const auto& [name, phase] : phases)
            spaces_[name].insert(phase);
    }
}

bool Events::has(const PhaseName& phase) const {
    const auto space = spaces_.find(phase.name);
    return space != spaces_.end() && space->second.contains(phase.phase);
}

const std::set<std::string_view>* Events::find(std::string_view upperName) const {
    // The keys keep their original spelling, so this converts and compares them one by one.
    for (const auto& [name, phases] : spaces_)
        if (upperNameOf(name) == upperName)
            return &phases;
    return nullptr;
}

} // namespace brio
