/*
 * Finds a skill by its exact name and returns a reference to the shared constant; flawless is
 * looked up apart, being outside the array.
 */
#include "drive/player/Skill.h"

#include <algorithm>
#include <stdexcept>

namespace drive {

const Skill& skillNamed(std::string_view name) {
    if (name == flawless.name)
        return flawless;
    const auto* found = std::ranges::find(skills, name, &Skill::name);
    if (found == skills.end())
        throw std::runtime_error("a player is novice, average or expert");
    return *found;
}

} // namespace drive
