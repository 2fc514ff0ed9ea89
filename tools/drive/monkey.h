#pragma once

namespace drive {

class Session;

/// Gives the game that many random inputs, stopping early at its first fault. A game that is quit is restarted.
void monkey(Session& session, int inputs);

} // namespace drive
