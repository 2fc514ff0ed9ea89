#pragma once

#include "game/data/Campaign.h"
#include "game/scene/gameScene/ShuffleBag.h"
#include "game/scene/gameScene/Visit.h"

namespace game {

/// Where in the state the visit is: the background and its music.
class Scenery {
public:
    explicit Scenery(Visit& visit);

    /// From the first mission choice on.
    const Location& currentLocation() const { return *currentLocation_; }
    /// Moves on to another location of the state's region.
    void changeLocation();
    /// Fades the location's music in, unless it is playing.
    void playMusic() const;
    void shakeBackground();

private:
    void endShake();

    Visit& visit_;
    ShuffleBag<const Location*> locationBag_;
    const Location* currentLocation_ = nullptr;
    /// Drawn ahead, so that its background is decoded by the time it slides in.
    const Location* nextLocation_ = nullptr;
    std::shared_ptr<engine::Texture> nextBackground_;
    Ref<Image> scenaryBkg_;
    Handle shake_;
};

} // namespace game
