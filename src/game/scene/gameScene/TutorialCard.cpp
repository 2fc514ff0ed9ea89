/*
 * Shows the tutorial's card if it is wanted and unseen, and keeps the caller's next step until the
 * card is dismissed.
 */
#include "game/scene/gameScene/TutorialCard.h"

#include "game/scene/gameScene/PlayField.h"
#include "game/view/popups/TutorialPopup.h"
#include "game/view/vCoinPanel.h"

namespace game {

void TutorialCard::showBefore(bool wanted, Callback next) {
    Root& root = visit_.root;
    if (!wanted || root.trackHelp.hasSeenHelp())
        return next();
    root.trackHelp.setSeenHelp(true);
    next_ = std::move(next);
    visit_.coinPanel->show(false);
    card_ = root.make<TutorialPopup>(visit_.field->playAtlas);
    card_->name = "tutorialCard";
    visit_.sceneGroup.insert(card_);
    card_->open();
}

void TutorialCard::dismiss() {
    // Needs an open card. Both members are emptied before use, so `next` may itself call
    // `showBefore`.
    std::exchange(card_, nullptr)->close();
    std::exchange(next_, nullptr)();
}

} // namespace game
