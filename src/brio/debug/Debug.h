#pragma once

#include "brio/debug/PerformanceBar.h"
#include "brio/debug/PrintWindow.h"
#include "brio/debug/RadialMenu.h"
#include "brio/debug/SliderPanel.h"

namespace brio {

/// The developer's overlays. Each is built when it is first shown.
class Debug {
public:
    explicit Debug(Root& root);

    /// From now on, a finger that is held anywhere for "debugTime" milliseconds opens the menu.
    void installLongPress();
    void openMenu();
    void togglePerformanceBar();
    void togglePrintWindow();
    /// Puts `value` into the store. The panel shows the sliders that are registered when it is first shown.
    void registerSlider(const std::string& key, double min, double max, double value, const std::string& title = {});
    void toggleSliderPanel();

private:
    Root& root_;
    std::vector<SliderEntry> sliders_;
    Ref<PerformanceBar> performanceBar_;
    Ref<SliderPanel> sliderPanel_;
    Ref<RadialMenu> menu_;
    Handle longPress_;
    Scope scope_;
};

} // namespace brio
