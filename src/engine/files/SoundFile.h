#pragma once

#include "engine/time/Time.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

struct sf_private_tag;

namespace engine {

/// Decodes a mono or stereo sound file, a piece at a time.
class SoundFile {
public:
    /// Nothing when the file is missing, damaged or empty.
    static std::optional<SoundFile> open(const std::filesystem::path& path);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::size_t sampleCount() const { return static_cast<std::size_t>(frames_ * channels_); }
    Duration duration() const { return Duration(1000.0 * static_cast<double>(frames_) / sampleRate_); }

    /// Fills in the next samples, interleaved, and tells how many. Fewer than asked for means the end.
    std::size_t read(std::span<float> samples);
    void seek(Duration position);

private:
    std::shared_ptr<sf_private_tag> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace engine
