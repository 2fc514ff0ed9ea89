#pragma once

#include "brio/vocabulary.h"

namespace brio {

class Root;

struct SliderEntry {
    std::string title;
    /// From 0 to 100.
    double position = 0;
    std::function<void(double position)> callback;
};

/// A box of sliders over the dimmed screen. It fades in at once; a touch beside the box fades it out.
class SliderPanel : public Group {
public:
    SliderPanel(Root& root, const std::vector<SliderEntry>& entries);

    void toggle();

private:
    void show(bool shown);

    bool listening_ = true;
};

} // namespace brio
