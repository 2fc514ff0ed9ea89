#include "game/utils/ScrollList.h"

namespace game {

namespace {

constexpr float deadZone = 5;
/// A touch that ends closer than this to its start is a tap.
constexpr float leastDrag = 20;
constexpr float markSpacing = 20;
constexpr int glideFrames = 30;

} // namespace

ScrollList::ScrollList(Root& root, Options options)
    : root_(root), options_(std::move(options)), scope_(options_.scroll->scope()) {}

void ScrollList::snapToIndex(int index) {
    reset();
    currentIndex_ = index;
    rowPosition() = currentPosition();
}

void ScrollList::onScroll(DisplayObject& surface, const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        markTime_ = now();
        grab(surface, touch);
        if (!snap_)
            reset();
    } else if (touch.phase == Touch::Phase::moved) {
        if (!surface.isFocus()) {
            reset();
            grab(surface, touch);
        }
        drag(touch);
    } else {
        release(touch);
        sendIndexUpdate();
        surface.removeStageFocus();
    }
}

void ScrollList::reset() {
    gliding_.cancel();
    distance_ = 0;
    frame_ = 0;
    snap_ = false;
}

void ScrollList::loop() {
    const auto covered = [this] { return distance_ * easing::outQuad(static_cast<float>(frame_) / glideFrames); };
    const float before = covered();
    ++frame_;
    move(covered() - before);
    if (frame_ == glideFrames)
        reset();
}

void ScrollList::sendIndexUpdate() const {
    root_.dispatcher.send(AVATARLIST.setIndex, {currentIndex_ + 1, options_.dir});
}

Duration ScrollList::now() const {
    return scope_.scheduler().now();
}

void ScrollList::grab(DisplayObject& surface, const Touch& touch) {
    surface.setStageFocus(touch.id);
    finger_ = along(touch.position);
    root_.dispatcher.send(AVATARLIST.scrollHeroes);
}

void ScrollList::drag(const Touch& touch) {
    if (std::abs(along(touch.position - touch.start)) > deadZone) {
        move(along(touch.position) - finger_);
        finger_ = along(touch.position);
    }
    if (std::abs(sinceMark_) > markSpacing) {
        sinceMark_ = 0;
        markTime_ = now();
    }
}

void ScrollList::release(const Touch& touch) {
    reset();
    const float dragged = along(touch.position - touch.start);
    if (std::abs(dragged) > leastDrag) {
        const float landing = rowPosition() + throwOf(dragged);
        const int nearest = static_cast<int>(std::floor(landing / -options_.itemSize + 0.5f));
        currentIndex_ = std::clamp(nearest, 0, options_.itemTotal - 1);
        glide();
        snap_ = landing != currentPosition();
    } else if (std::abs(rowPosition() - currentPosition()) > leastDrag) {
        // A tap has cut a glide short, and the selected item may not even be on the screen.
        glide();
    }
}

float ScrollList::throwOf(float dragged) const {
    const Duration elapsed = now() - markTime_;
    if (elapsed >= 30ms)
        return 0;
    return std::clamp(dragged * static_cast<float>(150ms / std::max<Duration>(elapsed, 10ms)), -SCROLL_SPEED,
                      SCROLL_SPEED);
}

void ScrollList::glide() {
    distance_ = currentPosition() - rowPosition();
    gliding_ = root_.loop.start(scope_, *this, "coverflow");
}

void ScrollList::move(float step) {
    rowPosition() += step;
    sinceMark_ += step;
}

} // namespace game
