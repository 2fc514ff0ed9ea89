#pragma once

#include "sound/Audio.h"

#include <algorithm>
#include <numbers>

namespace sound {

/// A two-pole state-variable filter, which stays stable while it is swept.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    explicit Filter(double hertz = 1000, double q = 0.707) { tune(hertz, q); }

    void tune(double hertz, double q) {
        warp_ = std::tan(std::numbers::pi * std::min(hertz / sampleRate, 0.45));
        damping_ = 1 / q;
        scale_ = 1 / (1 + warp_ * (warp_ + damping_));
    }

    Output run(double input) {
        // Too small to hear, but it keeps silence from decaying into slow denormal numbers.
        input += 1e-20;
        const double high = (input - (warp_ + damping_) * bandState_ - lowState_) * scale_;
        const double band = warp_ * high + bandState_;
        const double low = warp_ * band + lowState_;
        bandState_ = band + warp_ * high;
        lowState_ = low + warp_ * band;
        return {low, band * damping_, high};
    }

private:
    double warp_ = 0;
    double damping_ = 0;
    double scale_ = 0;
    double bandState_ = 0;
    double lowState_ = 0;
};

} // namespace sound
