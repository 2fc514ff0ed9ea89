#pragma once

#include "game/data/DropSounds.h"
#include "game/scene/gameScene/FallingObject.h"

namespace game {

/// What the player must knock away, and what the player drops in the bonus mode.
class Debris : public FallingObject {
public:
    Debris(Root& root, const DebrisRecord& record, const brio::Atlas& sheet, const DropSounds& sounds, bool bonusMode);

    /// The frame that it shows.
    const std::string& imageID() const { return variant_.file; }
    /// How far down the screen the point is by which a hit is judged.
    float spotY() const { return y + spotOffset_; }

private:
    void onHitterActive(bool active) override;
    void tapped() override;
    void judgeHit();
    void reached(const Element& other) override;
    void land();
    /// Vanishes, with `news` for the spawner.
    void clearAway(std::optional<NextDebris> news, Duration time, Duration delay = {});

    const DebrisImage& variant_;
    const std::string_view crushSound_;
    const bool bonusMode_;
    const double spotMinY_;
    const double spotMaxY_;
    float spotOffset_ = 0;
    /// It can no longer be knocked, nor crush the hero.
    bool disabled_ = false;
    bool hitGround_ = false;
};

} // namespace game
