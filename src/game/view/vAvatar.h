#pragma once

#include "game/view/View.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A hero in a costume, idling, with the origin between the feet.
class vAvatar : public View {
public:
    vAvatar(Root& root, const std::string& skin);

    const Ref<tidemark::spineWrapper> spine;
};

/// The hero skeleton in a costume, with an animation looping.
Ref<tidemark::spineWrapper> newHeroSkeleton(Root& root, const std::string& skin, std::string animation = "idle");

} // namespace game
