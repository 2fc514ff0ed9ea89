#include "game/view/popups/PopupShell.h"

#include "game/view/backdrop.h"

namespace game {

Ref<Shape> PopupShell::addDimmer(float opacity) {
    auto dimmer = root_.display.in(popup_).newRect({}, root_.screenSize());
    dimmer->fillColor = "000"_rgb.withAlpha(opacity);
    dimmer->toBack();
    return dimmer;
}

Ref<Image> PopupShell::addBackdrop() {
    auto backdrop = newBackdrop(root_);
    backdrop->setAnchor({0, 0});
    cButton(*backdrop);
    popup_.insertAt(0, *backdrop);
    return backdrop;
}

void PopupShell::addButton(const Ref<DisplayObject>& object, std::string_view name, Button::Delegate delegate) {
    object->name = name;
    if (!object->component<Button>())
        cButtonEnlarge(*object);
    if (enabled_)
        buttonOf(*object).delegate = delegate;
    buttons_.push_back({object, std::move(delegate)});
}

Ref<Image> PopupShell::addReturnButton(Corner corner, Callback action) {
    auto button = root_.display.in(popup_).newImage("img/btn_return.png");
    button->setScale(0.6f);
    const Point inset = Point(button->contentWidth(), button->contentHeight()) * 0.55f;
    const float y = corner == Corner::top ? root_.screenTop + inset.y : root_.screenBottom - inset.y;
    button->setPosition(Point(root_.screenLeft + inset.x, y) - popup_.position());
    addButton(button, "returnButton", onClick(std::move(action)));
    return button;
}

Button::Delegate PopupShell::onClick(Callback action) const {
    return onTap([this, action = std::move(action)] {
        root_.audio.sfx(SFX.selectButton);
        action();
    });
}

Button::Delegate PopupShell::answer(const brio::Message<Pressed>& message) const {
    return onTap([this, message](DisplayObject& button) { root_.dispatcher.send(message, {button.name}); });
}

void PopupShell::addBackground(const Ref<DisplayObject>& object, Button::Delegate delegate, std::string_view name) {
    cButton(*object);
    addButton(object, name, std::move(delegate));
}

void PopupShell::onBackKey(Callback action) {
    root_.dispatcher.subscribe(popup_.scope(), ANDROID.back, [this, action = std::move(action)] {
        if (enabled_)
            action();
    });
}

void PopupShell::enableButtons() {
    if (isClosing())
        return;
    enabled_ = true;
    for (const auto& [object, delegate] : buttons_)
        buttonOf(*object).delegate = delegate;
}

void PopupShell::disableButtons() {
    enabled_ = false;
    for (const Entry& entry : buttons_)
        buttonOf(*entry.object).delegate = nullptr;
}

void PopupShell::open(Callback onOpened) {
    popup_.alpha = 0;
    popup_.scope().to(
        popup_, {.time = fadeTime, .easing = easing::outQuad, .alpha = 1},
        onOpened ? std::move(onOpened) : [this] { enableButtons(); });
}

void PopupShell::openGrowing(DisplayObject& content) {
    popup_.scope().from(content, {.time = fadeTime, .easing = easing::outQuad, .scale = 0.25f});
    open();
}

bool PopupShell::close(engine::Easing easing, Callback onClosed) {
    if (isClosing())
        return false;
    closing_ = true;
    disableButtons();
    popup_.cancelTransitions();
    popup_.scope().to(popup_, {.time = fadeTime, .easing = easing, .alpha = 0}, [this, onClosed = std::move(onClosed)] {
        popup_.remove();
        if (onClosed)
            onClosed();
    });
    return true;
}

} // namespace game
