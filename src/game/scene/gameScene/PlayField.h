#pragma once

#include "game/data/Campaign.h"
#include "game/scene/gameScene/Preload.h"
#include "game/scene/gameScene/Visit.h"
#include "tidemark/spineWrapper.h"

namespace game {

class Avatar;
class Border;
class Ground;

/// What stands on the field: the floor and the walls, the zone line, the hero and the banners.
class PlayField {
public:
    explicit PlayField(Visit& visit);

    const brio::Atlas playAtlas;
    const brio::Atlas coinAtlas;

    float groundTop() const;
    /// Moves both walls that far out of the screen.
    void moveBordersOut(float distance);

    /// None during the bonus mode.
    Ref<Avatar> heroAvatar;
    std::string heroSkin;
    Sex heroSex = Sex::male;
    /// Puts a new hero, in the chosen costume, in place of the one that stands there.
    void placeAvatar();
    void removeAvatar();
    /// Whether a hero stands there with the shield up.
    bool hasShield() const;

    enum class ZoneLine { hidden, off, on };
    void showZoneLine(ZoneLine look);
    void moveZoneLine(float y);

    const Ref<tidemark::spineWrapper> hudBanner;
    /// Plays an animation of the mission banner, if given one, with the sounds of its coming and going.
    void showBanner(std::string_view animation);
    void showAccomplished();
    void showBonusFailed();

private:
    Visit& visit_;
    Ref<Ground> ground_;
    Ref<Border> leftBorder_;
    Ref<Border> rightBorder_;
    Ref<Image> zoneLineOn_;
    Ref<Image> zoneLineOff_;
    Ref<tidemark::spineWrapper> crushed_;
    std::optional<Preload> preload_;
};

} // namespace game
