/*
 * Sets the new score beside the high score, under the picture of the failure, and marks a record.
 * All parts stay in place and the view fades as a whole, so show only moves its own alpha. onGone
 * runs once the second fade has ended.
 */
#include "game/view/popups/continue/ScoreBubbles.h"

#include "game/view/popups/continue/fades.h"
#include "game/view/vBubbleScore.h"

namespace game {

ScoreBubbles::ScoreBubbles(Root& root, std::string_view failImg, int total, int oldTotal) : View(root) {
    const auto newScore = add<vBubbleScore>("bubble_your_score", "New Score", total);
    // A record shows in both bubbles: 120 after an old 100 gives 120 twice. A tie gets no badge.
    const auto hiScore = add<vBubbleScore>("bubble_high_score", "High Score", std::max(oldTotal, total));
    fitWidth(*newScore, W);
    fitWidth(*hiScore, W);
    // Measured on the background alone, after the fit has set the scale.
    const Size bubble{hiScore->bkg->width() * hiScore->xScale, hiScore->bkg->height() * hiScore->yScale};
    newScore->setPosition(-0.6f * bubble.width, 0.25f * H);
    hiScore->setPosition(0.6f * bubble.width, 0.25f * H);

    const auto missionFail = here().newImage("img/" + std::string(failImg) + ".png", {0, -0.2f * H});
    fitWidth(*missionFail, 0.4f * W);

    const auto newRecord = here().newImage("img/new_record_popup.png", {hiScore->x, hiScore->y - 0.6f * bubble.height});
    newRecord->name = "newRecord";
    fitWidth(*newRecord, 0.3f * W);
    newRecord->alpha = total > oldTotal ? 1 : 0;

    alpha = 0;
}

void ScoreBubbles::show(Callback onGone) {
    scope().to(*this, fadeTo(1), [this, onGone = std::move(onGone)] { scope().to(*this, fadeTo(0, 750ms), onGone); });
}

} // namespace game
