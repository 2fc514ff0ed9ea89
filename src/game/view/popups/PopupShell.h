#pragma once

#include "game/Root.h"
#include "game/controller/Button.h"

namespace game {

/// What every popup does alike, held as a member: it fades in, switches its buttons on and off, and closes once.
class PopupShell {
public:
    enum class Corner { top, bottom };

    PopupShell(Root& root, Group& popup) : root_(root), popup_(popup) {}

    /// A black sheet over the whole screen, at the popup's origin and at its back.
    Ref<Shape> addDimmer(float opacity = 0.75f);
    /// The menus' backdrop, for a popup whose origin is the screen's top-left corner. It takes every touch.
    Ref<Image> addBackdrop();

    /// Names an object and makes it a button that acts while the popup's buttons are enabled. An object that has no
    /// controller yet gets the enlarging one.
    void addButton(const Ref<DisplayObject>& object, std::string_view name, Button::Delegate delegate);
    /// The arrow named "returnButton", in a left corner of the screen, wherever the popup stands by now.
    Ref<Image> addReturnButton(Corner corner, Callback action);
    /// A delegate that answers a tap with the button sound and `action`.
    Button::Delegate onClick(Callback action) const;
    /// A delegate that answers a tap with `message` and the button's name.
    Button::Delegate answer(const brio::Message<Pressed>& message) const;

    /// Makes a full-screen object a button that doesn't grow. Most have no name.
    void addBackground(const Ref<DisplayObject>& object, Button::Delegate delegate, std::string_view name = {});

    /// Hears the back key while the buttons are enabled, before the scene does.
    void onBackKey(Callback action);

    /// Does nothing once the popup is closing.
    void enableButtons();
    void disableButtons();
    bool buttonsEnabled() const { return enabled_; }

    /// Fades in. Then enables the buttons, or does `onOpened` instead.
    void open(Callback onOpened = {});
    /// The same, with `content` growing from a quarter of its size.
    void openGrowing(DisplayObject& content);
    /// Disables the buttons, fades out, removes the popup and calls `onClosed`. Returns false, and does nothing, when
    /// the popup is closing already.
    bool close(engine::Easing easing = easing::outQuad, Callback onClosed = {});
    bool isClosing() const { return closing_ || popup_.isRemoved(); }

    static constexpr Duration fadeTime{200};

private:
    struct Entry {
        Ref<DisplayObject> object;
        Button::Delegate delegate;
    };

    Root& root_;
    Group& popup_;
    std::vector<Entry> buttons_;
    bool enabled_ = false;
    bool closing_ = false;
};

} // namespace game
