/*
 * Builds the ring from an atlas clip, which is inserted before the view is fitted so that there is
 * a width to scale.
 */
#include "game/view/vStateProgress.h"

namespace game {

vStateProgress::vStateProgress(Root& root) : View(root), bar_(root.atlas("img/bar_fill").clip("bar_fill")) {
    insert(bar_);
    fitWidth(*this, 0.4f * W);
    y = -0.2f * H;
    alpha = 0;
}

} // namespace game
