#pragma once

#include "brio/vocabulary.h"

namespace brio {
class Root;
}

namespace tidemark {

using namespace vocabulary;

/// A row of dots along the path that a thrown body will take, one for every four steps.
class trajectory : public Group {
public:
    explicit trajectory(brio::Root& root, int frames = 100, bool hollow = false);

    const int frames;
    /// Those of the last `update`.
    Point startingPosition;
    Point startingVelocity;

    /// The velocity is in units a second. Dots within `minDistance` of the start are hidden.
    void update(Point start, Point velocity, bool fade = false, int minDistance = 42);
    /// Hides every dot.
    void clean();
    void tint(Color color = {0.2f, 1, 0.2f});

private:
    brio::Root& root_;
};

/// For a form or a query: line feeds get a carriage return, and spaces become plus signs.
std::string url_encode(std::string_view text);

} // namespace tidemark
