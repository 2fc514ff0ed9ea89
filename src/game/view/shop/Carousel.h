#pragma once

#include "game/utils/ScrollList.h"
#include "game/view/shop/CostumeRow.h"

namespace game {

/// A row of costumes across the screen that a drag, a flick or a tap brings to another selection.
class Carousel : public View {
public:
    /// `onSelect` is called whenever a touch has settled on a costume, also on the same one.
    Carousel(Root& root, const Ref<CostumeRow>& row, Callback onSelect);

    /// Selects a costume and moves it to the middle at once. From 1.
    void jumpTo(int costumeIndex);
    /// No touch changes the selection from now on.
    void freeze() { listening_.end(); }

private:
    void settle();

    const Ref<CostumeRow> row_;
    const Callback onSelect_;
    ScrollList avatarScroll_;
    Scope listening_{scope()};
};

} // namespace game
