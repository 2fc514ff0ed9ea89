#pragma once

#include "game/view/View.h"

namespace game {

class CoinAmount;

/// The coin balance, on a panel that slides down from above the screen.
class vCoinPanel : public View {
public:
    explicit vCoinPanel(Root& root);

    /// Where it stands when it is shown.
    float startY;
    /// How far below the screen's top edge it reaches when shown.
    float reach() const { return startY - root.screenTop + 0.5f * contentHeight(); }

    void updateCoins(int coins);
    /// Changes the player's balance, without saving it, and displays the new one. Negative to charge.
    void addCoins(int amount);
    /// Slides it in or out, unless it is there or on its way. While it slides out it still counts as shown.
    void show(bool shown);

private:
    float hiddenY() const { return root.screenTop - 1.25f * contentHeight(); }

    Ref<Image> panel_;
    Ref<CoinAmount> row_;
};

} // namespace game
