/*
 * Builds the unseen frame of the field from transparent rectangles with static bodies: solid ones
 * for floor and walls, a mere sensor for the hitter's reach.
 */
#include "game/scene/gameScene/bounds.h"

#include "tidemark/collisions.h"

namespace game {

namespace {

constexpr float friction = 3;

} // namespace

Ground::Ground(Root& root) : Element(root, Type::ground) {
    // Centred on its position, so it reaches one `W` beyond either side of a field that is `W`
    // wide.
    here().newRect({}, {3 * W, GROUND_SIZE * H}, {0.5, 1})->alpha = 0;
    addBody(engine::BodyType::staticBody, {.friction = friction, .filter = tidemark::collisions::ground});
}

Border::Border(Root& root) : Element(root, Type::border) {
    here().newRect({}, {BORDER_SIZE, H - GROUND_SIZE * H}, {0.5, 0})->alpha = 0;
    addBody(engine::BodyType::staticBody, {.friction = friction, .filter = tidemark::collisions::border});
}

HitterSensor::HitterSensor(Root& root) : Element(root, Type::hitter) {
    here().newRect({}, {W, (HITTER_MAX - HITTER_MIN) * H}, {0.5, 0})->alpha = 0;
    // Anchored at its top, the band runs from `HITTER_MIN * H` down to `HITTER_MAX * H`.
    setPosition(root.centerX, HITTER_MIN * H);
    addBody(engine::BodyType::staticBody, {.isSensor = true});
}

} // namespace game
