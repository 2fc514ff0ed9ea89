/*
 * Makes a costume row scroll under the finger and keeps its selection in step. Touches go to
 * avatarScroll_, whose resting place comes back as a setIndex event, while a tap on a costume
 * comes as select. Both end in settle, which tells the owner.
 */
#include "game/view/shop/Carousel.h"

namespace game {

Carousel::Carousel(Root& root, const Ref<CostumeRow>& row, Callback onSelect)
    : View(root), row_(row), onSelect_(std::move(onSelect)),
      avatarScroll_(root, {.scroll = *row, .itemTotal = row->getCostumeTotal(), .itemSize = row->costumeColWidth}) {
    const auto touchPanel = here().newRect({}, {W, 0.3f * H});
    touchPanel->isVisible = false;
    // The panel only catches touches, so it is hidden but can still be hit.
    touchPanel->isHitTestable = true;
    touchPanel->onTouch(listening_,
                        [this, &surface = *touchPanel](const Touch& touch) { avatarScroll_.onScroll(surface, touch); });
    insert(row);
    avatarScroll_.snapToIndex(row->selectedIndex() - 1);

    root.dispatcher.subscribe(listening_, AVATARLIST.scrollHeroes, [this] { row_->resetScale(); });
    root.dispatcher.subscribe(listening_, AVATARLIST.setIndex, [this](const SetIndex& rest) {
        row_->selectCostume(rest.index);
        settle();
    });
    root.dispatcher.subscribe(listening_, AVATARLIST.select, [this](const CostumeSelected& tapped) {
        // A tap on the costume already selected moves nothing but still reports it.
        if (tapped.skin != row_->selected().skin)
            jumpTo(tapped.costumeIndex);
        settle();
    });
}

void Carousel::jumpTo(int costumeIndex) {
    // The row counts from 1, the scroll from 0.
    avatarScroll_.snapToIndex(costumeIndex - 1);
    row_->selectCostume(costumeIndex);
}

void Carousel::settle() {
    onSelect_();
    root.audio.sfx(SFX.snapChar);
}

} // namespace game
