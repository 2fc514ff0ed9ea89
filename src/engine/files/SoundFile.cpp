#include "engine/files/SoundFile.h"

#include "engine/files/Reading.h"

#include <algorithm>
#include <cmath>
#include <sndfile.h>

namespace engine {

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
    // Given a name that ends in ".mp3", libsndfile would hand anything to a decoder that complains aloud.
    std::error_code ignored;
    Descriptor file = openToRead(path, {.limit = largestResource}, ignored);
    SF_INFO info{};
    // Handed over, to be closed by libsndfile even when it fails.
    SNDFILE* const opened = file.isOpen() ? sf_open_fd(file.release(), SFM_READ, &info, SF_TRUE) : nullptr;
    if (!opened)
        return std::nullopt;
    SoundFile sound;
    sound.file_.reset(opened, sf_close);
    sound.channels_ = info.channels;
    sound.sampleRate_ = info.samplerate;
    sound.frames_ = info.frames;
    // A damaged header can claim any length.
    constexpr std::int64_t mostFrames = 48'000 * 1800;
    if (info.channels > 2 || info.samplerate <= 0 || info.frames <= 0 || info.frames > mostFrames)
        return std::nullopt;
    return sound;
}

std::size_t SoundFile::read(std::span<float> samples) {
    const sf_count_t count = sf_read_float(file_.get(), samples.data(), static_cast<sf_count_t>(samples.size()));
    return static_cast<std::size_t>(std::max<sf_count_t>(count, 0));
}

void SoundFile::seek(Duration position) {
    const std::int64_t frame = std::llround(position.count() * sampleRate_ / 1000);
    sf_seek(file_.get(), std::clamp<std::int64_t>(frame, 0, frames_), SEEK_SET);
}

} // namespace engine
