#pragma once

#include "game/view/View.h"

namespace game {

class vCoinButton;

/// The two ways to continue, and the seconds left to choose. It starts hidden.
class OfferPanel : public View {
public:
    OfferPanel(Root& root, int price);

    const int price;
    const Ref<Image> groupBkg;
    const Ref<vCoinButton> coinButton;
    const Ref<Image> watchButton;

    /// Grows into view, with the coin button grey if the player can't pay now.
    void enter(Callback onEntered);
    /// The handle pauses and cancels the countdown.
    Handle countDown(Callback onZero);

private:
    void place(DisplayObject& button, float side, std::string_view caption);

    Ref<Text> countTxt_;
    int failTimer_ = 10;
};

} // namespace game
