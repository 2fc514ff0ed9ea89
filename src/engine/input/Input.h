#pragma once

#include "engine/input/Events.h"
#include "engine/time/Signal.h"

#include <variant>

namespace engine {

class Display;
class DisplayObject;

/// Takes touches and keys from the host and delivers them at the start of the next step.
///
/// A touch goes to the object that has its focus, or else to everything under the finger, front to back and each
/// object before the groups around it, until a listener returns true.
class Input {
public:
    explicit Input(Display& display) : display_(display) {}

    /// Hears every touch first, whoever takes it.
    Signal<void(const Touch&)> anyTouch;
    /// Hears the touches that no object took.
    Signal<void(const Touch&)> touch;
    /// For the host's own dialogs: a key taken here never reaches `key`.
    Signal<bool(const KeyEvent&)> overlayKey;
    /// Return true to keep the system from acting on the key.
    Signal<bool(const KeyEvent&)> key;
    /// The keys that are left to the system.
    Signal<void(const KeyEvent&)> systemKey;

    /// Until this is set, a second finger is ignored.
    bool multitouch = false;

    void post(const Touch& event) { queue_.emplace_back(event); }
    void post(const KeyEvent& event) { queue_.emplace_back(event); }
    void deliverPosted();
    /// Ends every touch at once, as when the game is suspended.
    void cancelTouches();

    /// Sends the rest of a touch to `object` alone. It becomes the one object whose `isFocus` is set.
    void setFocus(DisplayObject& object, int touchId);
    /// Frees every touch that `object` holds. No object has `isFocus` afterwards.
    void releaseFocus(DisplayObject& object);
    bool isFocus(const DisplayObject& object) const { return holder_.lock().get() == &object; }

    /// The objects that would be offered a touch at `position`, in order.
    std::vector<std::shared_ptr<DisplayObject>> listenersAt(Point position) const;

private:
    struct Finger {
        Touch last;
        std::weak_ptr<DisplayObject> focus;
    };

    Finger* finger(int id);
    void deliver(Touch event);
    void deliver(const KeyEvent& event);
    bool offer(const Touch& event, const std::shared_ptr<DisplayObject>& focus);

    Display& display_;
    std::vector<std::variant<Touch, KeyEvent>> queue_;
    std::vector<Finger> fingers_;
    std::weak_ptr<DisplayObject> holder_;
};

} // namespace engine
