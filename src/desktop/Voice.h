#pragma once

#include "engine/audio/Sound.h"
#include "engine/files/SoundFile.h"

#include <array>
#include <vector>

namespace desktop {

/// One OpenAL source. An effect is decoded whole, the first time that any voice plays it; a stream is kept about a
/// second ahead of what is heard.
class Voice {
public:
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void cue(const std::shared_ptr<engine::Sound>& sound, int loops, engine::Duration position);
    void stop();
    void setPaused(bool paused);
    void setGain(float gain);
    /// Refills the buffers of a stream that have been heard.
    void feed();

private:
    int query(int property) const;
    void queueNextPiece(unsigned buffer);

    unsigned source_ = 0;
    std::array<unsigned, 8> buffers_{};
    /// Keeps an effect's buffer while the source uses it.
    std::shared_ptr<engine::Sound> sound_;
    std::optional<engine::SoundFile> stream_;
    std::vector<float> piece_;
    int loopsLeft_ = 0;
    bool paused_ = true;
};

} // namespace desktop
