#pragma once

#include "game/data/Campaign.h"
#include "game/scene/gameScene/Element.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// The hero, with its origin between its feet. It acts out what happens to it, and sends `GAME.gameOver` when that
/// is its end.
class Avatar : public Element {
public:
    Avatar(Root& root, const std::string& skin, Sex sex);

    // These stand on layers of their own, so whoever places the hero places them too.
    const Ref<tidemark::spineWrapper> agents;
    const Ref<tidemark::spineWrapper> podium;
    const Ref<tidemark::spineWrapper> shine;

    /// The shield is up.
    bool protection() const { return protection_; }

    void enterScene() { act("arrive"); }
    void leaveScene() { spine_->play("disappear"); }
    void removeAgents();
    void destroy() override;

private:
    /// Plays an animation, and then idles.
    void act(std::string_view animation);
    /// The same, with the prop that is caught.
    void actCatch(std::string_view animation);
    void onCrush(const Crush& crush);
    void die(const Crush& crush);
    void raiseShield(bool noCatch);
    void raisePodium();
    void lowerPodium();

    const Sex sex_;
    const Ref<tidemark::spineWrapper> spine_;
    const Ref<tidemark::spineWrapper> props_;
    bool protection_ = false;
    /// The podium is up.
    bool bonus_ = false;
    Handle shineTimer_;
};

/// One of the cries of a crushed hero or candidate.
void playCrushVoice(Root& root, Sex sex);

} // namespace game
