/*
 * Turns raw touches on a display object into up and down states and reports them. A touch that
 * begins takes the focus and presses the button, moves switch the state by whether the finger is
 * inside, and the end reports `exit` before letting go. State changes pass through `setState`,
 * which shades the object, scales an enlarging one, and reports to the delegate and then the
 * signal. A drag that goes too far blocks the button until the touch ends or another begins.
 */
#include "game/controller/Button.h"

#include "game/constants.h"

namespace game {

namespace {

constexpr float sidewaysSlack = 15;
constexpr float pressedGrowth = 0.1f;

// The edge itself is outside: with bounds from 0 to 100, x = 100 releases the button.
bool strictlyInside(const Rect& bounds, Point point) {
    return point.x > bounds.left && point.x < bounds.right && point.y > bounds.top && point.y < bounds.bottom;
}

} // namespace

Button::Button(DisplayObject& object, Kind kind, Delegate delegate)
    : delegate(std::move(delegate)), sOrigin(object.xScale), object_(object), kind_(kind) {
    object.onTouch(object.scope(), [this](const Touch& event) { return touch(event); });
}

bool Button::touch(const Touch& event) {
    switch (event.phase) {
    case Touch::Phase::began:
        object_.setStageFocus(event.id);
        report(Report::Phase::enter);
        setState(State::down);
        blocked_ = false;
        return true;
    case Touch::Phase::moved:
        if (blocked_)
            return false;
        follow(event);
        return true;
    case Touch::Phase::ended:
        blocked_ = false;
        // The exit goes out before `release`, while `state_` still tells whether the finger was
        // inside; after it, no exit would count as a tap. A blocked touch has given up the focus,
        // so it ends without one.
        if (object_.isFocus())
            report(Report::Phase::exit);
        release();
        return true;
    default:
        release();
        return false;
    }
}

void Button::follow(const Touch& event) {
    if (!object_.isFocus())
        object_.setStageFocus(event.id);
    setState(strictlyInside(object_.contentBounds(), event.position) ? State::down : State::up);
    const Point drag = event.position - event.start;
    // An enlarging button keeps the touch at 15 units sideways and gives it up beyond that, with
    // no limit on vertical drags. A grip allows 16 along either axis, and a plain button never
    // blocks.
    blocked_ = (kind_ == Kind::enlarge && std::abs(drag.x) > sidewaysSlack) ||
               (kind_ == Kind::grip && std::max(std::abs(drag.x), std::abs(drag.y)) > BUTTON_GRIP);
    if (blocked_)
        release();
}

void Button::release() {
    object_.removeStageFocus();
    setState(State::up);
}

void Button::setState(State state) {
    // Keeps `dim` in step as well: halving a colour twice and doubling it once would leave it
    // dark.
    if (state == state_)
        return;
    state_ = state;
    dim();
    if (kind_ == Kind::enlarge)
        object_.scope().to(object_, {.time = 100ms,
                                     .easing = easing::inOutQuad,
                                     .scale = sOrigin + (state == State::down ? pressedGrowth : 0)});
    report(Report::Phase::state);
}

// Works on the current colour, with no stored original: 0.8 becomes 0.4 when pressed and 0.8 again
// on release. In a group only the direct children are looked at.
void Button::dim() const {
    const float factor = state_ == State::down ? 0.5f : 2;
    const auto shade = [&](DisplayObject& part) {
        if (part.component<AutoDim>())
            part.fillColor = part.fillColor * Color{factor, factor, factor};
    };
    if (const auto* group = dynamic_cast<const Group*>(&object_))
        for (const auto& child : group->children())
            shade(*child);
    else
        shade(object_);
}

void Button::report(Report::Phase phase) {
    const Report news{object_, phase, state_};
    // A copy, because a delegate may well switch its own button off.
    if (const Delegate current = delegate)
        current(news);
    reports.emit(news);
}

Button& cButton(DisplayObject& object, Button::Delegate delegate) {
    return object.attach<Button>(object, Button::Kind::plain, std::move(delegate));
}

Button& cButtonEnlarge(DisplayObject& object, Button::Delegate delegate) {
    return object.attach<Button>(object, Button::Kind::enlarge, std::move(delegate));
}

Button& cButtonWithGrip(DisplayObject& object) {
    return object.attach<Button>(object, Button::Kind::grip, nullptr);
}

Button& buttonOf(const DisplayObject& object) {
    if (Button* button = object.component<Button>())
        return *button;
    throw std::logic_error(object.name + " has no button controller");
}

} // namespace game
