#pragma once

#include "game/view/View.h"

/// The buttons that the menus' layouts park along the edges of the screen.
namespace game {

class SceneButton : public View {
public:
    static constexpr std::array _controller{"controller.cButtonEnlarge"};

    const Ref<Image> img;

protected:
    /// Which edge of the screen, across and down.
    enum class Column { left = -1, center, right };
    enum class Row { top = -1, middle, bottom };

    SceneButton(Root& root, std::string_view image);

    /// At its present scale. Buttons along the top keep a twentieth of their size from the edges; the others touch
    /// them.
    void park(Column column, Row row);
    /// A small button in a corner, on layer 5.
    void parkIcon(Column column, Row row);
    /// The button that leads on, in the bottom-right corner and on layer 5.
    void parkMain();
    /// Scales it to that share of the screen's width first.
    void parkFitted(float share, Column column, Row row);
    void addTwoLines(std::string_view upper, std::string_view lower);
};

struct vReturnButton : SceneButton {
    explicit vReturnButton(Root& root);
};

struct vOptionButton : SceneButton {
    explicit vOptionButton(Root& root);
};

struct vLogoutButton : SceneButton {
    explicit vLogoutButton(Root& root);
};

/// The title's way to the shop.
struct vShopButton : SceneButton {
    explicit vShopButton(Root& root);
};

/// The map's way to the shop.
struct vShopButton2 : SceneButton {
    explicit vShopButton2(Root& root);
};

struct vPlayButton : SceneButton {
    explicit vPlayButton(Root& root);
};

/// The OK button.
struct vChooseButton : SceneButton {
    explicit vChooseButton(Root& root);
};

struct vElectionButton : SceneButton {
    explicit vElectionButton(Root& root);
};

struct vTShirtButton : SceneButton {
    explicit vTShirtButton(Root& root);
};

struct vMoreButton : SceneButton {
    explicit vMoreButton(Root& root);
};

struct vRestoreButton : SceneButton {
    explicit vRestoreButton(Root& root);
};

/// The shop's way to the voting booth.
struct vGachaButton2 : SceneButton {
    explicit vGachaButton2(Root& root);
};

struct vCornerButton : SceneButton {
    explicit vCornerButton(Root& root);

    const Ref<Text> label;
};

struct vBuyButton : SceneButton {
    explicit vBuyButton(Root& root);

    const Ref<Text> label;
    /// For its owner to fill.
    const Ref<Text> cost;
};

} // namespace game
