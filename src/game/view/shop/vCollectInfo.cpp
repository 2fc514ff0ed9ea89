#include "game/view/shop/vCollectInfo.h"

namespace game {

namespace {

/// Keeps the letters off the edge of the screen.
constexpr float margin = 10;

} // namespace

vCollectInfo::vCollectInfo(Root& root) : View(root) {
    const auto addLine = [this](std::string_view text, float size) {
        return here().newText(
            {.text = text, .font = cartonSix, .fontSize = size, .position = {0, height()}, .anchor = {1, 0}});
    };
    addLine("CHARACTERS", 40);
    addLine("COLLECTED:", 40);
    percent = addLine("", 80);
    setPosition(0.5f * W - margin, -0.5f * H + margin);
}

} // namespace game
