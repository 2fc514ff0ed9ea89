/*
 * Builds a state's badge from its stored rank: tinted picture and ribbon, rank number, shadowed
 * title and a mark for the highest rank. `claimRank` runs before anything is drawn, so a new state
 * already counts as rank 1. `level` is fixed from then on, and `updateColor` changes the tint
 * without touching it or the number.
 */
#include "game/view/vStateButton.h"

namespace game {

namespace {

constexpr std::array<Color, TOTAL_LEVELS> tints{{{0.525f, 0.596f, 0.659f},
                                                 {0.333f, 0.565f, 0.906f},
                                                 {0.329f, 0.741f, 1},
                                                 {0.549f, 0.851f, 1},
                                                 {0.769f, 0.957f, 1}}};

/// The share of the badge's width that its ribbon has room for.
constexpr float ribbonWidth = 0.66f;

} // namespace

// Writes only when nothing is stored, so calling it again never resets a rank. After that write
// the second read has a value to dereference.
int claimRank(Root& root, const std::string& stateKey) {
    if (!root.data.get(keys::campaignProgress, stateKey))
        root.data.set(keys::campaignProgress, stateKey, 1);
    return *root.data.get(keys::campaignProgress, stateKey);
}

Color rankTint(int rank) {
    // Rank 1 is entry 0 and rank 5 is entry 4; a rank outside the table makes `at` throw.
    return tints.at(rank - 1);
}

vStateButton::vStateButton(Root& root, const std::string& stateKey, std::string_view title)
    : View(root), level(claimRank(root, stateKey)), img(here().newImage("img/state_buttons/" + stateKey + ".png")),
      ribbon(here().newImage("img/state_ribbon.png")) {
    ribbon->name = "stateRibbon";
    ribbon->y = 0.35f * img->height();
    updateColor(level);
    here().newImage("img/lvl.png")->isVisible = level < TOTAL_LEVELS;
    lvlAmt = here().newText(std::to_string(level), cartonSix, 80, {0.12109375f, 0.3046875f, 0.80859375f});
    lvlAmt->setPosition(10, 5);

    // The shadow comes first, so that the title is drawn over it, 2 units up and to the left.
    for (auto [line, color, offset] : {std::tuple{&shadow, "000"_rgb, 2.f}, std::tuple{&this->title, "fff"_rgb, 0.f}}) {
        *line = here().newText(title, cartonSix, 60, color);
        (*line)->setPosition(offset, 0.35f * img->height() + offset);
        // Taking the smaller width means only long titles shrink: on a badge 300 wide the limit is
        // 198, so 250 becomes 198 and 150 stays.
        fitWidth(**line, std::min((*line)->width(), ribbonWidth * img->width()));
    }

    max = here().newImage("img/max_rank.png");
    max->isVisible = level >= TOTAL_LEVELS;
}

void vStateButton::updateColor(int rank) {
    // Checked here because `rankTint` throws for a number that is no rank.
    if (rank >= 1 && rank <= TOTAL_LEVELS)
        img->fillColor = ribbon->fillColor = rankTint(rank);
}

void vStateButton::showTitle(bool shown) {
    title->isVisible = shadow->isVisible = ribbon->isVisible = shown;
}

} // namespace game
