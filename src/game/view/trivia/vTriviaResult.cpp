/*
 * Stacks hidden icons on the frame for an open question. Their order must match Result, whose
 * values pick the icon to reveal.
 */
#include "game/view/trivia/vTriviaResult.h"

#include "game/view/stillOf.h"

namespace game {

vTriviaResult::vTriviaResult(Root& root, const brio::Atlas& sheet) : View(root) {
    insert(stillOf(sheet, "icon_current"));
    for (const char* frame : {"icon_correct", "icon_skip", "icon_wrong"}) {
        insert(icons_.emplace_back(stillOf(sheet, frame)));
        icons_.back()->isVisible = false;
    }
    fitWidth(*this, 0.1f * W);
}

} // namespace game
