#pragma once

#include "engine/display/Image.h"

namespace engine {

class ImageSheet;

/// A run of a sheet's frames, and how to play it.
struct Sequence {
    std::string name;
    int start = 1;
    int count = 1;
    /// Any frames in any order, in place of `start` and `count`.
    std::vector<int> frames;
    /// For one pass. Without it, each frame lasts one step.
    std::optional<Duration> time;
    /// 0 repeats without end.
    int loopCount = 0;
};

/// An image that plays sequences of frames. It starts paused on the first frame of its first sequence.
class Sprite : public Image {
public:
    /// Throws when there is no sequence, or one names a frame that the sheet lacks.
    Sprite(Display& display, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences);

    void play();
    void pause() { playing_.cancel(); }
    bool isPlaying() const { return playing_.isActive(); }
    /// Pauses on the first frame of that sequence. Throws for a name it doesn't know.
    void setSequence(std::string_view sequenceName);

    /// Counted from 1 within the sequence, and kept within it.
    void setFrame(int number);
    int numFrames() const { return static_cast<int>(sequence().frames.size()); }

protected:
    void onRemove() override;

private:
    const Sequence& sequence() const { return sequences_[current_]; }
    void advance();
    void showIndex(int index);

    std::shared_ptr<const ImageSheet> sheet_;
    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    /// Frames played since the start of the first pass, with the fraction of the current one.
    double progress_ = 0;
    Handle playing_;
};

} // namespace engine
