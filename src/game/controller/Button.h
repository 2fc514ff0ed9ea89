#pragma once

#include "brio/vocabulary.h"

namespace game {

using namespace vocabulary;

/// Makes a display object pressable. It reports to its `delegate`, so setting and clearing that switches it on and
/// off; without one it still takes the touches that land on it.
class Button : public engine::Component {
public:
    enum class Kind {
        plain,
        /// Grows while pressed, and gives the touch up on a sideways drag.
        enlarge,
        /// Gives the touch up on a drag in any direction.
        grip
    };
    enum class State { up, down };

    struct Report {
        enum class Phase { enter, state, exit };

        DisplayObject& target;
        Phase phase;
        State state;

        /// The finger lifted inside the button.
        bool isTap() const { return phase == Phase::exit && state == State::down; }
    };
    using Delegate = std::function<void(const Report&)>;

    /// Attach this to the object, or to children of it, to darken them while it is down.
    struct AutoDim : engine::Component {};

    Button(DisplayObject& object, Kind kind, Delegate delegate);

    /// Must not outlive what it captures: a button's owner is, or holds, a group around it.
    Delegate delegate;
    /// Hears every report after the delegate.
    engine::Signal<void(const Report&)> reports;
    /// The scale that an enlarging button returns to. At first the one it had when the controller was attached.
    float sOrigin;

    State state() const { return state_; }

    void onRemove() override { delegate = nullptr; }

private:
    bool touch(const Touch& event);
    void follow(const Touch& event);
    void release();
    void setState(State state);
    void dim() const;
    void report(Report::Phase phase);

    DisplayObject& object_;
    Kind kind_;
    State state_ = State::up;
    /// A drag has given the touch up.
    bool blocked_ = false;
};

// The controllers. Attach one to an object, once it has the scale that it rests at.
Button& cButton(DisplayObject& object, Button::Delegate delegate = {});
Button& cButtonEnlarge(DisplayObject& object, Button::Delegate delegate = {});
Button& cButtonWithGrip(DisplayObject& object);

/// Throws when no controller is attached.
Button& buttonOf(const DisplayObject& object);

/// A delegate that acts on taps alone. The action takes the tapped object or nothing.
template <class Action>
Button::Delegate onTap(Action action) {
    return [action = std::move(action)](const Button::Report& report) {
        if (!report.isTap())
            return;
        if constexpr (std::is_invocable_v<Action, DisplayObject&>)
            action(report.target);
        else
            action();
    };
}

} // namespace game
