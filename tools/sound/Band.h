#pragma once

#include "sound/Audio.h"
#include "sound/Sound.h"

#include <fluidsynth/types.h>

#include <filesystem>
#include <memory>

namespace sound {

/// Plays parts on a General MIDI sound font, of which it loads only the instrument in use.
class Band {
public:
    /// Call once, before any thread makes a band.
    static void prepareLibrary();

    explicit Band(const std::filesystem::path& soundFont);

    /// The part alone and dry, in stereo.
    Audio play(const Part& part, std::size_t frames);

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
    int font_ = 0;
};

} // namespace sound
