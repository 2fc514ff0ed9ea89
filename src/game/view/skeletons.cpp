/*
 * Makes skeletons from files under "spine/" and links them to the game's dispatcher, both for
 * messages they send and for the pauses they obey.
 */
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
    // Only the alpha is changed, so raising it is what brings the skeleton into view.
    skeleton->alpha = 0;
    return skeleton;
}

std::function<void(const tidemark::SpineReport&)> sendAtEndOf(Root& root, std::string animation, Phase<> message) {
    // Holds the root by reference, so the root must outlive the returned function.
    return [&root, animation = std::move(animation), message](const tidemark::SpineReport& report) {
        if (report.phase == "ended" && report.name == animation)
            root.dispatcher.send(message);
    };
}

void holdWhilePaused(Root& root, tidemark::spineWrapper& skeleton) {
    // The handlers refer to the skeleton, so they are subscribed in its own scope.
    root.dispatcher.subscribe(skeleton.scope(), GAME.pause, [&skeleton] { skeleton.pause(); });
    root.dispatcher.subscribe(skeleton.scope(), GAME.avatarResume, [&skeleton] { skeleton.resume(); });
}

} // namespace game
