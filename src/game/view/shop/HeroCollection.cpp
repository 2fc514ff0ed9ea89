/*
 * Keeps the shop's texts, its lock image and outside listeners in step with the costume selected
 * in the row. A settled touch, a jump and a purchase all end in updateInfo, which reads everything
 * afresh from the row and sends it on as heroState.
 */
#include "game/view/shop/HeroCollection.h"

#include "game/utils/wardrobe.h"
#include "game/view/shop/Carousel.h"
#include "game/view/shop/CostumeCollection.h"
#include "game/view/shop/vCandidateInfo.h"
#include "game/view/shop/vCollectInfo.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

HeroCollection::HeroCollection(Root& root) : View(root), avatars(root.make<CostumeCollection>()) {
    carousel_ = add<Carousel>(avatars, [this] { updateInfo(); });
    candidateInfo_ = add<vCandidateInfo>();
    collectInfo_ = add<vCollectInfo>();
    notAvailable_ = here().newImage("img/no_icon.png");
    // Needs the info views and the lock image made above, since it writes to all of them.
    updateInfo();
    root.dispatcher.subscribe(scope(), AVATARLIST.heroBuy, [this] { onHeroBuy(); });
}

void HeroCollection::reload() {
    root.print("Please Reload this to " + root.data.get(keys::chosenCostume).value_or(""));
    // The jump comes first because openCostume redraws whichever costume is selected. If the row
    // lacks the chosen one, nothing moves.
    if (const auto index = avatars->chosenIndex()) {
        jumpTo(*index);
        avatars->openCostume();
    }
}

void HeroCollection::jumpTo(int costumeIndex) {
    // The carousel's callback is for touches, so a jump by code updates the texts itself.
    carousel_->jumpTo(costumeIndex);
    updateInfo();
}

void HeroCollection::freeze() {
    carousel_->freeze();
}

void HeroCollection::onHeroBuy() {
    root.GameAnalytics().log(
        {.event_id = "Buy Costume", .sale = {{.itemId = avatars->hero().name, .currency = "USD", .amount = 1}}});
    // Unlocks before the update, so that the lock, the count and the percentage already include
    // this costume.
    avatars->buyCostume();
    updateInfo();
}

void HeroCollection::updateInfo() {
    const Costume& costume = avatars->selected();
    const bool locked = !isUnlocked(root, costume.skin);
    const auto [txt, collected] = avatars->getCollection();
    notAvailable_->isVisible = locked;
    candidateInfo_->describe(costume, locked);
    candidateInfo_->collect->setText(txt);
    candidateInfo_->updateStarInfo(collected);
    collectInfo_->percent->setText(avatars->getPercentage());
    root.dispatcher.send(AVATARLIST.heroState, {locked, costume.secret, avatars->hero().name, collected});
}

} // namespace game
