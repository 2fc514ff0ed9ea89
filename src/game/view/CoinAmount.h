#pragma once

#include "game/view/View.h"

namespace game {

/// A coin and a number beside it, anchored on their bounds. The coin grows with the font.
class CoinAmount : public View {
public:
    CoinAmount(Root& root, std::string_view text, float fontSize = 100, Color color = {});

    const Ref<Image> coin;
    const Ref<Text> amount;
};

} // namespace game
