/*
 * Plays a sequence by adding to a fractional frame count, `progress_`, on each timer step and
 * showing the frame it falls on. The constructor checks the frame numbers of every sequence, so
 * that playing can look them up without failing.
 */
#include "engine/display/Sprite.h"

#include "engine/display/ImageSheet.h"

#include <stdexcept>

namespace engine {

Sprite::Sprite(Display& display, std::shared_ptr<const ImageSheet> sheet, std::vector<Sequence> sequences)
    : Image(display, {}), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    if (sequences_.empty())
        throw std::invalid_argument("A sprite needs a sequence");
    for (Sequence& each : sequences_) {
        // One frame more than the sheet has is enough to hit a missing number. A huge count thus
        // throws below instead of filling memory.
        if (each.frames.empty())
            for (int i = 0; i < std::clamp(each.count, 1, sheet_->frameCount() + 1); ++i)
                each.frames.push_back(each.start + i);
        for (const int number : each.frames)
            sheet_->frame(number);
    }
    showIndex(0);
}

void Sprite::play() {
    if (isPlaying())
        return;
    // A sequence that has played all its loops starts over, while a paused one goes on from where
    // it was.
    if (sequence().loopCount > 0 && progress_ >= static_cast<double>(sequence().loopCount) * numFrames())
        setFrame(1);
    playing_ = scope().every(frameTime, [this] { advance(); });
}

void Sprite::setSequence(std::string_view sequenceName) {
    const auto found = std::ranges::find(sequences_, sequenceName, &Sequence::name);
    if (found == sequences_.end())
        throw std::invalid_argument("No sequence named " + std::string(sequenceName));
    pause();
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    setFrame(1);
}

void Sprite::setFrame(int number) {
    const int index = std::clamp(number, 1, numFrames()) - 1;
    showIndex(index);
    progress_ = index;
}

void Sprite::advance() {
    // The floor keeps a time of zero from dividing by zero. Ten frames over a pass of 20 steps add
    // 0.5 a step, so each shows for two.
    const Duration pass = std::max(sequence().time.value_or(frameTime * numFrames()), Duration(1));
    progress_ += numFrames() * (frameTime / pass);
    // The margin keeps rounding from showing a frame twice.
    const double played = progress_ + 1e-6;
    if (sequence().loopCount > 0 && played >= static_cast<double>(sequence().loopCount) * numFrames()) {
        // Stored with the margin, so that `play` also sees the loops as finished.
        progress_ = played;
        pause();
        showIndex(numFrames() - 1);
    } else {
        showIndex(static_cast<int>(std::fmod(played, numFrames())));
    }
}

void Sprite::showIndex(int index) {
    if (sheet_)
        show(sheet_->frame(sequence().frames[static_cast<std::size_t>(index)]));
}

void Sprite::onRemove() {
    sheet_.reset();
    Image::onRemove();
}

} // namespace engine
