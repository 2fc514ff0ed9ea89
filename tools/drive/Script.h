#pragma once

#include <iosfwd>
#include <string_view>

namespace drive {

class Session;

/// Runs the lines of docs/drive.md; `state` prints to `out`. Throws, naming the line, when one fails or the game
/// reports a fault during it.
void runScript(Session& session, std::string_view script, std::ostream& out);

} // namespace drive
