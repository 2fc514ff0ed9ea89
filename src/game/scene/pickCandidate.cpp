/*
 * Lets a new player browse the candidates in a carousel, with the name below following the
 * selection. Choosing unlocks the selected costume, saves and opens the title.
 */
#include "game/scene/pickCandidate.h"

#include "game/utils/wardrobe.h"
#include "game/view/shop/AvatarCollection.h"
#include "game/view/shop/Carousel.h"

namespace game {

pickCandidate::pickCandidate(Root& root) : MenuScene(root) {
    bind("onChoose", onTap([this] { onChoose(); }));
}

void pickCandidate::build(const SceneParameters&) {
    addBackground();
    addHeading();

    // Stores a costume that exists before the collection is made. The campaign needs at least one
    // avatar with one costume, as `front` on an empty list is undefined.
    root.data.set(keys::chosenCostume, root.campaign().Avatars.front().costumes.front().skin);
    avatars_ = root.make<AvatarCollection>();
    carousel_ = root.make<Carousel>(avatars_, [this] { showName(); });
    carousel_->setPosition(root.center());
    place(carousel_, 5);

    // The carousel's callback writes to this text, so it must not fire before the text is made.
    nameText_ = root.display.newText("", cartonSix, 80);
    nameText_->setPosition(root.centerX, root.centerY + 0.15f * H);
    place(nameText_, 6);
    showName();

    root.audio.crossfadeBackground("music/desert_day_sunny_loop.mp3");
}

void pickCandidate::leave() {
    carousel_->freeze();
    MenuScene::leave();
}

void pickCandidate::addHeading() {
    const auto panel = root.display.newImage("img/choose_candidate_panel.png");
    const auto words =
        root.display.newParagraph("TO START THE CAMPAIGN, \n PICK YOUR FAVORITE CANDIDATE!", 32,
                                  {.font = cartonSix, .fontSize = 80, .lineHeight = 1.2f, .align = Align::center});
    // Lifts the words by 35% of the panel's height. The group is scaled only afterwards, so panel
    // and words keep their proportions.
    words->y = -0.35f * panel->height();
    const auto heading = root.display.newGroup(panel, words);
    fitWidth(*heading, 0.8f * W);
    heading->setPosition(root.centerX, root.screenTop + 0.17f * H);
    place(heading, 3);
}

void pickCandidate::showName() {
    nameText_->setText(avatars_->getCostumeLabel());
}

void pickCandidate::onChoose() {
    root.runtime.audio.channel(root.audio.currentBackgroundChannel).fadeOut(250ms);
    root.audio.sfx(SFX.selectChar);
    // `logoSplash` leads back to this screen while no avatar is unlocked, so the unlocking has to
    // be saved before the scene changes.
    unlockCostume(root, avatars_->selected().skin);
    root.data.save();
    root.renderScene("title");
}

} // namespace game
