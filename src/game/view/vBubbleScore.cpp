/*
 * Builds a rosette with a title and a score. A score wider than 0.7 of the rosette shrinks to
 * that, while a narrower one keeps its size.
 */
#include "game/view/vBubbleScore.h"

#include "game/view/skeletons.h"

namespace game {

vBubbleScore::vBubbleScore(Root& root, std::string_view img, std::string_view label, int points)
    : View(root), burst(newSkeleton(root, "burst", {.scale = 2, .defaultAnimation = "appear", .loop = Loop::yes})),
      bkg(here().newImage("img/" + std::string(img) + ".png")), title(here().newText(label, cartonSix, 50)),
      score(here().newText(std::to_string(points), cartonSix, 100)) {
    // Index 0 puts the burst behind the parts inserted before it.
    insertAt(0, *burst);
    burst->isVisible = false;
    title->y = -0.16f * bkg->height();
    // The rosette's frill takes the rest of its width.
    fitWidth(*score, std::min(score->width(), 0.7f * bkg->width()));
}

} // namespace game
