/*
 * Builds the hero from one skeleton file and a sheet for each skin, so a costume changes the sheet
 * and the skin but not the animations. vAvatar puts that skeleton into a view.
 */
#include "game/view/vAvatar.h"

namespace game {

vAvatar::vAvatar(Root& root, const std::string& skin) : View(root), spine(newHeroSkeleton(root, skin)) {
    insert(spine);
}

Ref<tidemark::spineWrapper> newHeroSkeleton(Root& root, const std::string& skin, std::string animation) {
    // With a mix time of 0, a change of animation cuts over without blending.
    return root.make<tidemark::spineWrapper>("spine/hero/hero.json",
                                             tidemark::SpineOptions{.sheet = tidemark::spineSheet("spine/hero/" + skin),
                                                                    .skin = skin,
                                                                    .mixTime = 0,
                                                                    .defaultAnimation = std::move(animation),
                                                                    .loop = tidemark::Loop::yes});
}

} // namespace game
