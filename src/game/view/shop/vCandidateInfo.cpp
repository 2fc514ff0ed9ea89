/*
 * Lays out the name between two locks, the costume's line, a row of stars and the collection text,
 * at heights that are shares of H. The constructor makes each part once, and describe and
 * updateStarInfo then only change text, colour, place and visibility.
 */
#include "game/view/shop/vCandidateInfo.h"

#include "game/data/Campaign.h"
#include "game/utils/wardrobe.h"

namespace game {

vCandidateInfo::vCandidateInfo(Root& root) : View(root) {
    // Anchored by their inner edges, the locks extend away from the name on both sides.
    lockLeft_ = root.display.newImage("img/lock_icon.png", {}, {1, 0.5});
    lockRight_ = root.display.newImage("img/lock_icon.png", {}, {0, 0.5});
    lock_ = here().newGroup(lockLeft_, lockRight_);
    name_ = here().newText("", cartonSix, 65);
    lock_->y = name_->y = -0.225f * H;
    info_ = here().newText("", cartonSix, 60);
    info_->y = 0.15f * H;
    collect = here().newText("", cartonSix, 40);
    collect->y = 0.28f * H;

    const auto row = here().newGroup();
    row->anchorChildren = true;
    row->y = 0.22f * H;
    for (int i = 0; i < fullCollection; ++i) {
        const auto look = [&](std::string_view path) {
            auto image = root.display.in(row).newImage(path);
            image->x = 1.1f * image->width() * static_cast<float>(i);
            return image;
        };
        // The three looks of a star share one spot, so only one of them may be visible.
        stars_.push_back({look("img/star_empty.png"), look("img/star_filled.png"), look("img/star_gold.png")});
    }
}

void vCandidateInfo::describe(const Costume& costume, bool locked) {
    name_->setText("“" + costume.label + "\"");
    name_->fillColor = locked && costume.secret ? "ff0"_rgb : "fff"_rgb;
    lock_->isVisible = locked;
    // Must follow setText, as it uses the new name's width: a name 200 wide puts the locks' inner
    // edges at 120 and -120.
    lockRight_->x = 0.6f * name_->width();
    lockLeft_->x = -lockRight_->x;
    info_->setText(costume.info);
    shrinkToWidth(*info_, 0.95f * W);
}

void vCandidateInfo::updateStarInfo(int collected) {
    const bool full = collected >= fullCollection;
    // Below a full collection, 2 collected fill stars 0 and 1 and leave the rest empty. At a full
    // one no index reaches the count, so only gold shows.
    for (int i = 0; i < fullCollection; ++i) {
        stars_[i].gold->isVisible = full;
        stars_[i].filled->isVisible = !full && i < collected;
        stars_[i].empty->isVisible = i >= collected;
    }
}

} // namespace game
