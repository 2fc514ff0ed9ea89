#pragma once

#include "game/data/ObjectData.h"
#include "game/scene/gameScene/Element.h"

namespace game {

/// An element that falls towards the hero, and that the hitter reaches once in each of its activations.
class FallingObject : public Element {
public:
    void loop() override;
    void destroy() override;

protected:
    explicit FallingObject(Root& root, Type type = Type::none);

    void addStill(const brio::Atlas& sheet, std::string_view frame, float scale);
    /// Gives it its body, of the record's material and the shape, filter and sensor flag of `fixture`.
    void fall(const Material& material, engine::Fixture fixture, double speed);
    /// A speed at the mission's pace.
    double atMissionPace(double speed) const;
    /// Throws it upwards at `speed`, and to a side by up to `spread` degrees.
    void flingUp(float speed, int spread);
    /// Off the ground to either side, turning to face that way.
    void hopAside(float speed);
    /// Freezes the whole field for an instant, which gives a hit its weight.
    void hitStop(Callback then);
    /// -1 or 1.
    float randomDirection() const;

    virtual void onHitterActive(bool active);
    /// Calls `tapped` if the hitter has reached it.
    void hitterCollision();
    virtual void tapped() {}
    /// It has begun to touch something other than the hitter.
    virtual void reached(const Element&) {}

    /// What `destroy` tells the spawner, if it is to make way for the next object.
    std::optional<NextDebris> ending;

    /// Logs the tap on something that should have been left alone.
    void logDestroyed(std::string_view kind) const;
    void logMissionEvent(std::string_view event) const;

private:
    void beginContact(const Element& other) final;
    void endContact(const Element& other) final;

    bool hitterCollide_ = false;
    bool hitterActive_ = false;
    bool gotHit_ = false;
};

} // namespace game
