/*
 * Sends random input to one session and checks after each that no fault was reported and the coins
 * aren't negative. The seed also settles the screen, the device and whether the player is new. Now
 * and then the round walks back to the title, which proves that there still is a way out. At the
 * end the tally tells which kinds of game objects were met.
 */
#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/monkey.h"
#include "game/App.h"
#include "soak/Round.h"
#include "soak/guide.h"

#include <cxxabi.h>
#include <typeindex>

namespace soak {

using namespace game;

namespace {

constexpr int burst = 250;
/// Drawing after every input would take most of the time.
constexpr int inputsBetweenPaints = 10;

void noteKinds(const Group& group, std::set<std::type_index>& kinds) {
    for (const auto& child : group.children()) {
        const DisplayObject& object = *child;
        // `typeid` on a reference gives the actual class of the object, not DisplayObject.
        kinds.insert(typeid(object));
        if (const auto* inner = dynamic_cast<const Group*>(&object))
            noteKinds(*inner, kinds);
    }
}

std::string nameOf(std::type_index kind) {
    // The demangled name is allocated with `malloc`, hence `std::free`.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name.get();
}

} // namespace

void monkeyRound(Round& round) {
    using enum desktop::Device;
    constexpr desktop::Device devices[] = {android, ios, amazon, simulator};
    constexpr engine::Size screens[] = {desktop::phoneScreen, {1536, 2048}, {1125, 2436}};
    // Seed 7 gives an advanced save, the second screen and the fourth device. As 5, 3 and 4 share
    // no factor, 60 seeds in a row cover all combinations.
    const bool isNewPlayer = round.seed % 5 < 2;
    drive::Session session(
        {.host = {.size = screens[round.seed % 3], .device = devices[round.seed % 4]}, .seed = round.seed});
    if (!isNewPlayer)
        giveProgress(session);
    ++round.tally[isNewPlayer ? "rounds from a new save" : "rounds from an advanced save"];

    std::set<std::type_index> kinds;
    for (int input = 1; input <= round.size; ++input) {
        drive::monkey(session, 1);
        require(session, session.app().root.data.get(keys::coins) >= 0, "the coins are negative");
        ++round.tally["inputs"];
        ++round.tally["inputs in scene " + drive::sceneName(session)];
        if (input % inputsBetweenPaints == 0)
            session.runtime().display.paint();
        // Done after each input, so that objects which soon vanish are counted too.
        noteKinds(session.runtime().display.stage(), kinds);
        if (input % burst == 0) {
            leadToTitle(session);
            ++round.tally["walks to the title"];
        }
    }
    session.exit();
    // Nothing is left to hold, but quitting may have reported a fault.
    require(session, true);
    for (const std::type_index kind : kinds)
        if (const std::string name = nameOf(kind); name.starts_with("game::"))
            ++round.tally["rounds that met " + name.substr(name.rfind(':') + 1)];
}

} // namespace soak
