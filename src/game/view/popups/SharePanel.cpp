#include "game/view/popups/SharePanel.h"

#include "game/view/vSmallButton.h"

namespace game {

SharePanel::SharePanel(Root& root, PopupShell& shell, std::string_view heading, const Button::Delegate& onButton)
    : View(root) {
    const float boxHeight = here().newImage("img/popup_box.png")->height();
    here().newText(heading, cartonSix, 80, "000"_rgb)->y = -0.2f * boxHeight;

    const auto addButton = [&](std::string_view label, std::string_view buttonName, float place) {
        const auto button = add<vSmallButton>(label, "mini");
        button->setScale(0.8f);
        button->setPosition(place * button->contentWidth(), 0.2f * boxHeight);
        shell.addButton(button, buttonName, onButton);
    };
    addButton("Share", "share", 1.1f);
    addButton("Save", "save", 0);
    addButton("Skip", "cancel", -1.1f);
    fitWidth(*this, 0.7f * columnWidth(root));
}

float SharePanel::columnWidth(const Root& root) {
    return std::min(root.screenWidth, root.screenHeight * 9 / 16);
}

} // namespace game
