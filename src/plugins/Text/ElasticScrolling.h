#pragma once

#include "brio/vocabulary.h"

namespace plugins {

using namespace vocabulary;

/// Lets touches on an object's parent drag it along one axis, with limits that give like rubber.
class ElasticScrolling : public engine::Component {
public:
    enum class Axis { x, y };
    enum class Report { top, leave };

    struct Options {
        /// The window that the object scrolls through, along the axis.
        float top = 0;
        float height = 0;
        /// The share of a drag past a limit that shows.
        float elasticity = 0.1f;
        /// For settling after a release.
        Duration time{250};
        Axis axis = Axis::y;
    };

    ElasticScrolling(DisplayObject& object, const Options& options);

    /// The object has come back to its upper limit, or has left it.
    engine::Signal<void(Report)> elastic;

private:
    float along(Point point) const { return options_.axis == Axis::x ? point.x : point.y; }
    void grab(const Touch& touch);
    void drag(const Touch& touch);
    void release(const Touch& touch);

    DisplayObject& object_;
    Group& surface_;
    Options options_;
    float& coordinate_;
    float upper_;
    float lower_;
    float origin_ = 0;
    float lastPosition_ = 0;
    float lastStep_ = 0;
    Duration lastTime_{};
    std::optional<float> snapTarget_;
    bool atTop_ = true;
    Handle settling_;
};

} // namespace plugins
