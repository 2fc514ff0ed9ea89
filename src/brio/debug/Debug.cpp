/*
 * Ties a long press and the radial menu to the developer's overlays, and lets sliders write to the
 * root's data store. A touch starts a timer, the timer opens the menu, and the chosen sector
 * toggles an overlay. Overlays are kept after their first showing and then toggled.
 */
#include "brio/debug/Debug.h"

#include "brio/Root.h"

namespace brio {

namespace {

constexpr Key<double> debugTime{"debugTime"};

} // namespace

Debug::Debug(Root& root) : root_(root), scope_(root.scope) {}

void Debug::installLongPress() {
    registerSlider(std::string(debugTime.name), 5000, 10000, 1000, "Debug Timer");
    root_.runtime.input.anyTouch.connect(scope_, [this](const Touch& touch) {
        // A move leaves the timer running, while a new touch or the end of one cancels it. A
        // second finger therefore starts the wait afresh.
        if (touch.phase != Touch::Phase::moved)
            longPress_.cancel();
        // The delay is read at each press, so a changed value counts from the next one.
        if (touch.phase == Touch::Phase::began)
            longPress_ = scope_.after(Duration(root_.data.get(debugTime)), [this] { openMenu(); });
    });
}

void Debug::openMenu() {
    if (!menu_)
        menu_ = root_.display.make<RadialMenu>(root_, scope_.guard([this](RadialMenu::Sector sector) {
            if (sector == RadialMenu::Sector::top)
                togglePerformanceBar();
            else if (sector == RadialMenu::Sector::left)
                togglePrintWindow();
        }));
    menu_->open();
}

void Debug::togglePerformanceBar() {
    if (!performanceBar_)
        performanceBar_ = root_.display.make<PerformanceBar>(root_);
    performanceBar_->toggle();
}

void Debug::togglePrintWindow() {
    // The window belongs to root_ and is hidden, not removed, so its texts are still there when it
    // returns.
    if (root_.printWindow) {
        root_.printWindow->isVisible = !root_.printWindow->isVisible;
        return;
    }
    root_.printWindow = root_.display.make<PrintWindow>(root_);
    root_.printYpos = root_.printWindow->y;
    root_.print(":: PRINT ::");
}

void Debug::registerSlider(const std::string& key, double min, double max, double value, const std::string& title) {
    root_.data.set(Key<double>{key}, value);
    const double unit = (max - min) / 100;
    sliders_.push_back({.title = title.empty() ? key : title,
                        .position = unit > 0 ? value / unit : 0,
                        .callback = [&data = root_.data, key, unit](double position) {
                            data.set(Key<double>{key}, position * unit);
                        }});
}

void Debug::toggleSliderPanel() {
    // The panel's constructor already fades it in, so toggle is left to the later calls.
    if (!sliderPanel_)
        sliderPanel_ = root_.display.make<SliderPanel>(root_, sliders_);
    else
        sliderPanel_->toggle();
}

} // namespace brio
