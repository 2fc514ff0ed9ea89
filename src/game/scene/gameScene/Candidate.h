#pragma once

#include "game/data/BonusSettings.h"
#include "game/data/Campaign.h"
#include "game/scene/gameScene/Element.h"
#include "tidemark/spineWrapper.h"

namespace game {

/// A walker of the bonus mode, named after its skin. It turns at the walls, and only its head can be hit.
class Candidate : public Element {
public:
    /// An even `index` sets out to the left. The player's `own` candidate wears a halo.
    Candidate(Root& root, int index, const std::string& skin, Sex sex, bool own, const BonusSettings& settings);

    /// It is the player's own.
    const bool ctrl;

    /// -1 to the left, 1 to the right.
    float direction() const { return xScale < 0 ? -1 : 1; }
    bool isWalking() const { return walking_; }

private:
    void addHalo();
    void createCollision();
    void walk(float towards);
    void stop();
    void beginContact(const Element& other) override;
    void crush();
    void cheer();
    void fadeAway(Duration delay);

    const Sex sex_;
    const BonusSettings& settings_;
    const Ref<tidemark::spineWrapper> spine_;
    bool walking_ = true;
    bool crushed_ = false;
    engine::Handle fade_;
};

} // namespace game
