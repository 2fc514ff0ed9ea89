#pragma once

namespace engine {
class Runtime;
}

namespace desktop {

class Window;

/// Runs the game from its start event to its exit event: until it asks to end, the window is closed, or the process
/// gets SIGINT or SIGTERM.
void runMainLoop(Window& window, engine::Runtime& runtime);

} // namespace desktop
