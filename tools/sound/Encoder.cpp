/*
 * Interleaves the channels frame by frame and hands them to libsndfile in one write. Only the
 * exact extension ".wav" gives WAV; every other name, even ".WAV", gives MP3.
 */
#include "sound/Encoder.h"

#include <sndfile.hh>

namespace sound {

void encode(const Audio& audio, const std::filesystem::path& file) {
    const bool isWav = file.extension() == ".wav";
    const int format = isWav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    SndfileHandle output(file.c_str(), SFM_WRITE, format, static_cast<int>(audio.size()), sampleRate);
    if (!isWav) {
        // The encoder settings have to be in place before the first samples are written.
        int mode = SF_BITRATE_MODE_VARIABLE;
        double compression = 0.25;
        output.command(SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        output.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
    }

    // The first channel's length is used for all, so none may be shorter.
    Samples interleaved;
    for (std::size_t frame = 0; frame < audio.front().size(); ++frame)
        for (const auto& channel : audio)
            interleaved.push_back(channel[frame]);
    const auto count = static_cast<sf_count_t>(interleaved.size());
    // A failed open doesn't throw by itself, so it surfaces here.
    if (output.error() || output.write(interleaved.data(), count) != count)
        throw std::runtime_error("can't write " + file.string() + ": " + output.strError());
}

} // namespace sound
