#pragma once

#include "game/scene/gameScene/Element.h"

/// The invisible bodies that frame the field.
namespace game {

/// The floor. Its position is the middle of its bottom edge.
class Ground : public Element {
public:
    explicit Ground(Root& root);
};

/// A side wall, from its position down to the floor. Only chests, coins and walkers meet it.
class Border : public Element {
public:
    explicit Border(Root& root);
};

/// The part of the screen in which the hitter reaches a falling object.
class HitterSensor : public Element {
public:
    explicit HitterSensor(Root& root);
};

} // namespace game
