/*
 * Turns the touches on the parent into movement of the object. `grab` takes the focus and fixes
 * the starting point, `drag` moves the object and notes its last step, and `release` uses that
 * step for a throw or snaps back to a limit. `coordinate_` refers to the object's own x or y, so
 * assigning it moves the object.
 */
#include "plugins/Text/ElasticScrolling.h"

namespace plugins {

namespace {

constexpr float throwFactor = 10;
constexpr float throwLimit = 400;

} // namespace

// The limits are measured once, here. With top 0, height 400, an object at 0 and content 1000
// long, `upper_` is 0 and `lower_` is -600.
ElasticScrolling::ElasticScrolling(DisplayObject& object, const Options& options)
    : object_(object), surface_(*object.parent()), options_(options),
      coordinate_(options.axis == Axis::x ? object.x : object.y), upper_(options.top + coordinate_),
      lower_(options.top + options.height - along({object.contentWidth(), object.contentHeight()})) {
    surface_.onTouch(object.scope(), [this](const Touch& touch) {
        if (touch.isOver())
            return release(touch);
        // A touch that arrives without the focus is grabbed in mid-movement, so that `drag` has a
        // valid origin.
        if (touch.phase == Touch::Phase::began || !surface_.isFocus())
            grab(touch);
        if (touch.phase == Touch::Phase::moved)
            drag(touch);
    });
}

void ElasticScrolling::grab(const Touch& touch) {
    surface_.setStageFocus(touch.id);
    // Takes off the distance already travelled, so the object doesn't jump: at -100 with the
    // finger 20 along, the origin is -120 and the next position is -100 again.
    origin_ = coordinate_ - along(touch.position - touch.start);
    lastPosition_ = coordinate_;
    lastTime_ = touch.time;
    lastStep_ = 0;
    // A settling tween left running would pull against the finger.
    settling_.cancel();
}

void ElasticScrolling::drag(const Touch& touch) {
    const float position = origin_ + along(touch.position - touch.start);
    // Old position minus new, so a positive step means a falling coordinate; `release` subtracts
    // it for that reason.
    lastStep_ = std::exchange(lastPosition_, position) - position;
    lastTime_ = touch.time;

    snapTarget_.reset();
    if (position > upper_)
        snapTarget_ = upper_;
    else if (position < lower_)
        snapTarget_ = lower_;
    // With `upper_` at 0 and an elasticity of 0.1, a finger at 50 shows the object at 5.
    coordinate_ = snapTarget_ ? std::lerp(*snapTarget_, position, options_.elasticity) : position;

    // The gap between the two thresholds keeps a resting finger from reporting over and over.
    if (atTop_ ? coordinate_ < upper_ - 15 : coordinate_ > upper_ - 5) {
        // With `upper_` at 0, `leave` is sent below -15 and `top` above -5.
        atTop_ = !atTop_;
        elastic.emit(atTop_ ? Report::top : Report::leave);
    }
}

void ElasticScrolling::release(const Touch& touch) {
    surface_.removeStageFocus();
    if (lastStep_ != 0 || snapTarget_) {
        // At least one tick, so a release at the time of the last move doesn't divide by zero. A
        // step of 8 over 16 ticks is a velocity of 0.5 and throws the object 5 further.
        const float velocity = lastStep_ / static_cast<float>(std::max(touch.time - lastTime_, Duration(1)).count());
        const float thrown = lastPosition_ - std::clamp(velocity * throwFactor, -throwLimit, throwLimit);
        // Min and max instead of `std::clamp`, which is undefined if `lower_` exceeds `upper_`, as
        // it can with short content; `upper_` wins then.
        Tween settle{.time = options_.time, .easing = easing::outQuad};
        (options_.axis == Axis::x ? settle.x : settle.y) =
            snapTarget_.value_or(std::min(std::max(thrown, lower_), upper_));
        settling_ = object_.scope().to(object_, settle);
    }
    lastStep_ = 0;
    snapTarget_.reset();
}

} // namespace plugins
