#pragma once

#include "engine/physics/Body.h"
#include "game/events.h"
#include "game/view/View.h"

namespace game {

/// The loop group that stands still while the game is paused.
inline constexpr std::string_view gameLoop = "game";

/// An object of the play field, with a physics body. It ends when it leaves the screen. Its timers and transitions
/// wait during a pause and its countdown, and for good once the scene starts to change.
class Element : public View {
public:
    /// What other bodies know it by.
    enum class Type { none, ground, border, avatar, candidate, debris, hitter };

    const Type type;

    /// Ends the object as a part of play, which may have to be told. `remove` alone is silent.
    virtual void destroy() { remove(); }
    /// Once a frame, while the game runs.
    virtual void loop();
    bool hasLeftScreenBounds() const;

protected:
    Element(Root& root, Type type);

    /// Call it once, when the object has its look.
    void addBody(engine::BodyType bodyType, const engine::Fixture& fixture);
    engine::Body& body() const { return *body_; }
    virtual void beginContact(const Element&) {}
    virtual void endContact(const Element&) {}

    template <class Payload, class Listener>
    void on(const Phase<Payload>& phase, Listener listener) {
        root.dispatcher.subscribe(scope(), phase, std::move(listener));
    }

    /// Swells and fades, and is then destroyed.
    void vanish(Duration time, Duration delay = {});

    /// How far outside the screen its position may lie.
    float cw = 0;
    float ch = 0;

private:
    engine::Body* body_ = nullptr;
    bool delayDestroyUntilFadeOut_ = false;
};

} // namespace game
