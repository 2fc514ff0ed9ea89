#include "game/view/skeletons.h"

#include "game/events.h"

namespace game {

Ref<tidemark::spineWrapper> newSkeleton(Root& root, const std::string& name, tidemark::SpineOptions options) {
    if (options.sheet.imageSheet.empty())
        options.sheet = tidemark::spineSheet("spine/" + name);
    return root.make<tidemark::spineWrapper>("spine/" + name + ".json", std::move(options));
}

Ref<tidemark::spineWrapper> newHiddenSkeleton(Root& root, const std::string& name, tidemark::SpineOptions options) {
    auto skeleton = newSkeleton(root, name, std::move(options));
    skeleton->alpha = 0;
    return skeleton;
}

void holdWhilePaused(Root& root, tidemark::spineWrapper& skeleton) {
    root.dispatcher.subscribe(skeleton.scope(), GAME.pause, [&skeleton] { skeleton.pause(); });
    root.dispatcher.subscribe(skeleton.scope(), GAME.avatarResume, [&skeleton] { skeleton.resume(); });
}

} // namespace game
