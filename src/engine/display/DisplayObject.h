#pragma once

#include "engine/Color.h"
#include "engine/input/Events.h"
#include "engine/time/Signal.h"

#include <string>

namespace engine {

class Display;
class Group;
class Painter;
struct Brush;

/// Keeps a display object addressable, not on screen: the tree owns it, and after its removal it is inert.
/// An object's own callbacks capture `this` or references, never a Ref to the object or to a group around it.
template <class T>
using Ref = std::shared_ptr<T>;

/// Behaviour attached to a display object, such as a physics body or a button controller.
class Component {
public:
    virtual ~Component() = default;
    virtual void onRemove() {}
};

/// Anything in the display tree. Made by `Display::make`, which puts it at the front of the stage.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// Where the anchor point lies in the parent.
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    /// Degrees, clockwise.
    float rotation = 0;
    /// The point of the object that sits at its position: 0 is the left or the top, 1 the right or the bottom.
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    float alpha = 1;
    /// The colour of a shape or a text, the tint of an image or of everything in a group.
    Color fillColor;
    BlendMode blendMode = BlendMode::normal;
    bool greyscale = false;
    bool isVisible = true;
    /// Lets a hidden or fully transparent object be touched.
    bool isHitTestable = false;
    /// The layer, in a group that sorts by it.
    float z = 0;
    std::string name;
    /// How long a fade takes when it is given no time.
    Duration fadeTime{500};

    /// A listener returns true to keep the touch from what lies below. See `onTouch`.
    Signal<bool(const Touch&)> touch;

    Point position() const { return {x, y}; }
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setPosition(float newX, float newY) { x = newX, y = newY; }
    void translate(float dx, float dy) { x += dx, y += dy; }
    void setScale(float scale) { xScale = yScale = scale; }
    void setAnchor(Point anchor) { anchorX = anchor.x, anchorY = anchor.y; }

    /// The size at scale 1. A group measures all its children, hidden ones too.
    float width() const { return localBounds().value_or(Rect()).width(); }
    float height() const { return localBounds().value_or(Rect()).height(); }
    /// The size after the object's own scale and rotation, but not those of the groups around it.
    float contentWidth() const { return boundsInParent().value_or(Rect()).width(); }
    float contentHeight() const { return boundsInParent().value_or(Rect()).height(); }
    /// The upright box around the object on the screen, in content units.
    Rect contentBounds() const;
    Point localToContent(Point local) const { return contentTransform().apply(local); }
    Point contentToLocal(Point content) const { return contentTransform().inverse().apply(content); }

    /// What the object covers in its own space, whose origin is the centre of an image, a shape or a text.
    /// Nothing for an empty group.
    virtual std::optional<Rect> localBounds() const = 0;
    std::optional<Rect> boundsInParent() const;
    /// From the object's own space to its parent's.
    Transform transform() const;
    Transform contentTransform() const;

    Group* parent() const { return parent_; }
    void toFront();
    void toBack();
    /// Visible and not fully transparent, like every group around it.
    bool isShown() const;

    /// Takes the object and all within it out of the tree for good, and ends their scopes. Memory is freed at the
    /// end of the step at the earliest, so a callback may remove its own object. A second call does nothing.
    void remove();
    bool isRemoved() const { return scope_.hasEnded(); }

    Scope& scope() { return scope_; }
    Display& display() const { return display_; }

    /// Listens for as long as `listenerScope` lasts. A handler takes the touch unless it returns false.
    template <class Handler>
    Handle onTouch(Scope& listenerScope, Handler handler) {
        return touch.connect(listenerScope, [handler = std::move(handler)](const Touch& event) mutable {
            if constexpr (std::is_void_v<decltype(handler(event))>)
                return handler(event), true;
            else
                return handler(event);
        });
    }
    /// Receives the rest of that touch, wherever it goes.
    void setStageFocus(int touchId);
    void removeStageFocus();
    /// Whether this was the last object to take a focus, and no object has released one since.
    bool isFocus() const;

    /// From alpha 0 to 1. Each fade cancels the one before.
    void fadeIn(std::optional<Duration> time = {}, Callback onComplete = {});
    /// To alpha 0; with `removeAfter`, the object is removed before the callback runs.
    void fadeOut(std::optional<Duration> time = {}, Callback callback = {}, bool removeAfter = false);
    /// Cancels every transition that moves this object, whoever started it.
    void cancelTransitions();

    /// Constructs a component from `arguments`. It lives as long as the object.
    template <class T, class... Arguments>
    T& attach(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& attached = *component;
        components_.push_back(std::move(component));
        return attached;
    }
    /// The first component of that kind, if any.
    template <class T>
    T* component() const {
        for (const auto& each : components_)
            if (T* found = dynamic_cast<T*>(each.get()))
                return found;
        return nullptr;
    }

    void paint(Painter& painter, const Brush& parentBrush);
    /// Whether a point of the parent's space touches the object. Appends the touched objects that listen.
    bool hitTest(Point point, std::vector<Ref<DisplayObject>>& listeners);

protected:
    explicit DisplayObject(Display& display);

    /// The point of the object's own space that sits at its position.
    virtual Point pivot() const;
    Point anchorIn(const Rect& bounds) const;
    virtual void draw(Painter& painter, const Brush& brush) = 0;
    virtual bool touches(Point local, std::vector<Ref<DisplayObject>>& listeners);
    /// The object was put into a group.
    virtual void inserted() {}
    /// Lets go of what the object holds. Its scope has ended by then.
    virtual void onRemove() {}

private:
    friend Display;
    friend Group;
    friend Scope;

    bool showsItself() const { return isVisible && alpha > 0; }
    void trackTransition(const Handle& transition);
    void retire();

    Display& display_;
    Group* parent_ = nullptr;
    Scope scope_;
    std::vector<Handle> transitions_;
    Handle fader_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
