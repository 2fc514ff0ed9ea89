#pragma once

#include <string_view>

namespace drive {
class Session;
}

/// Finding the way through the game from wherever it is, by touches alone and without quitting.
namespace soak {

/// Throws, with the game's state, unless it holds and the game has reported no fault.
void require(drive::Session& session, bool holds, std::string_view complaint = {});

/// False when no such button is live.
bool press(drive::Session& session, std::string_view button);

/// Throws unless it gets to a title with nothing in front of it. It never pauses its way out of the play scene, but
/// stands there until the hero is crushed: so a field on which nothing falls any more has no way out.
void leadToTitle(drive::Session& session);
/// From the title, until the play scene shows.
void leadToPlay(drive::Session& session);

/// Restarts the game as someone's who has played before, for a day or for a year.
void giveProgress(drive::Session& session);

} // namespace soak
