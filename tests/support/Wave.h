#pragma once

#include "engine/files/Files.h"

#include <cstdint>
#include <vector>

namespace support {

inline constexpr int waveRate = 48'000;

/// Writes a stereo WAV file with the same samples on both sides.
inline void writeWave(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::string file;
    const auto put = [&](auto value) { file.append(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 8);
    file += "RIFF", put(bytes + 36), file += "WAVEfmt ", put(16);
    put(std::int16_t{3}), put(std::int16_t{2}), put(waveRate), put(waveRate * 8), put(std::int16_t{8}),
        put(std::int16_t{32});
    file += "data", put(bytes);
    for (const float sample : samples)
        put(sample), put(sample);
    if (const auto error = engine::writeFile(path, file))
        throw std::system_error(error);
}

/// A steady level that lasts that many milliseconds.
inline void writeWave(const std::filesystem::path& path, int milliseconds, float level = 0.25f) {
    writeWave(path, std::vector(static_cast<std::size_t>(milliseconds * waveRate / 1000), level));
}

} // namespace support
