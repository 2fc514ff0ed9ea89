#pragma once

#include "engine/Geometry.h"
#include "engine/time/Time.h"

namespace engine {

struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    /// The same from the moment a finger lands until it lifts.
    int id = 0;
    Phase phase = Phase::began;
    /// In content units.
    Point position;
    /// Where the finger landed. Filled in on delivery, like `time`.
    Point start;
    Duration time{};

    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

struct KeyEvent {
    enum class Key { back, volumeUp, volumeDown, other };
    enum class Phase { down, up };

    Key key = Key::other;
    Phase phase = Phase::down;
};

enum class SystemEvent { start, suspend, resume, exit };

} // namespace engine
