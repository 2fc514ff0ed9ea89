#pragma once

#include "engine/files/Files.h"
#include "engine/host/DeviceFacts.h"

namespace engine {

class Clock;
class Log;
class Renderer;
class Speaker;

/// What a runtime needs of the device. All of it must outlive the runtime.
struct Host {
    Renderer& renderer;
    Speaker& speaker;
    const Clock& clock;
    Log& log;
    Files::Folders folders;
    DeviceFacts facts;
    /// Overrides the default settings, when given.
    std::filesystem::path settingsFile;
};

} // namespace engine
