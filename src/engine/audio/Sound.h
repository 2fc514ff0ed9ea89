#pragma once

#include "engine/time/Time.h"

#include <filesystem>
#include <memory>

namespace engine {

/// A sound file that is known to open. Only a speaker decodes it. It is disposed of with its last user.
struct Sound {
    /// What the speaker keeps for a sound, freed with it.
    struct Backend {
        virtual ~Backend() = default;
    };

    std::filesystem::path file;
    Duration duration{};
    /// Decoded as it plays, rather than once and for all.
    bool isStream = false;
    std::unique_ptr<Backend> backend;
};

} // namespace engine
