#pragma once

#include <string>
#include <vector>

namespace drive {

/// Something that the game shows, for the first time since the launch. Its lines are havoc-drive's, which a
/// semicolon ends too.
struct Sight {
    std::string name;
    /// From the launch to just before it.
    std::string way;
    /// What brings it up.
    std::string entrance;
};

/// Every scene and popup of the game, each reached the way a player would.
std::vector<Sight> sights();

} // namespace drive
