/*
 * Builds a box of labelled sliders from a list of entries and hands each drag to the entry's
 * callback as a position from 0 to 100. The panel reads the entries once, in its constructor, and
 * each slider copies its callback. Touches beside the box land on a screen-wide catch area that
 * fades the panel out, and toggle can bring it back.
 */
#include "brio/debug/SliderPanel.h"

#include "brio/Root.h"

namespace brio {

namespace {

constexpr Duration toggleTime = 250ms;

/// A knob on a track, which goes to wherever the track is touched.
class Slider : public Group {
public:
    Slider(Root& root, float length, const SliderEntry& entry)
        : Group(root.display.cache), length_(length), callback_(entry.callback) {
        name = "slider";
        const auto here = root.display.in(*this);
        // The unseen grip takes the touches. It reaches 10 past each end of the track, the radius
        // of the knob, and is easier to hit than a track 6 high.
        const auto grip = here.newRect({}, {length + 20, 30});
        grip->isVisible = false;
        grip->isHitTestable = true;
        here.newRoundedRect({}, {length, 6}, 3)->fillColor = "888"_rgb;
        knob_ = here.newCircle({}, 10);
        moveTo(entry.position);
        onTouch(scope(), [this](const Touch& event) { drag(event); });
    }

private:
    // Returns the clamped position, so that the callback gets what the knob shows. On a track 200
    // long, 75 puts the knob at x = 50. It doesn't call the callback itself, so building a slider
    // reports nothing.
    double moveTo(double position) {
        position = std::clamp(position, 0.0, 100.0);
        knob_->x = static_cast<float>(position / 100 - 0.5) * length_;
        return position;
    }

    void drag(const Touch& event) {
        if (event.phase == Touch::Phase::began)
            setStageFocus(event.id);
        if (event.isOver())
            removeStageFocus();
        else
            callback_(moveTo((contentToLocal(event.position).x / length_ + 0.5) * 100));
    }

    float length_;
    std::function<void(double)> callback_;
    Ref<Shape> knob_;
};

} // namespace

SliderPanel::SliderPanel(Root& root, const std::vector<SliderEntry>& entries) : Group(root.display.cache) {
    const auto here = root.display.in(*this);
    const auto catchArea = here.newRect(root.center(), root.screenSize());
    catchArea->fillColor = rgb(0, 0, 0, 0.25);
    catchArea->onTouch(scope(), [this](const Touch&) {
        // One press brings several events. The first clears listening_, so the rest don't start
        // the fade again.
        if (listening_)
            show(false);
    });

    const Size size(0.8 * root.screenWidth, 10 + 60.0 * static_cast<double>(entries.size()));
    const auto box = here.newRoundedRect(root.center(), size, 20);
    box->fillColor = rgb(0, 0, 0, 200);
    const auto border = here.newRoundedRect(root.center(), {size.width + 4, size.height + 4}, 22);
    border->fillColor.a = 0;
    border->strokeColor = "888"_rgb;
    border->strokeWidth = 1;
    // Takes the touches on the box, so that they don't reach the catch area and close the panel.
    box->onTouch(scope(), [](const Touch&) {});

    // Starts 30 above the box, so the first title lies 25 below its top edge and the first slider
    // 48 below.
    float titleY = root.centerY - size.height / 2 - 30;
    for (const SliderEntry& entry : entries) {
        titleY += 55;
        const auto slider = here.make<Slider>(root, 0.8f * size.width, entry);
        slider->setPosition(root.centerX, titleY + 23);
        here.newText({.text = entry.title,
                      .fontSize = 14,
                      .position = {root.centerX - slider->contentWidth() / 4 + 10, titleY},
                      .anchor = {0, 0.5}});
    }
    fadeIn();
}

void SliderPanel::toggle() {
    // In mid-fade, the half that alpha has reached decides the direction.
    show(alpha <= 0.5f);
}

void SliderPanel::show(bool shown) {
    listening_ = shown;
    shown ? fadeIn(toggleTime) : fadeOut(toggleTime);
}

} // namespace brio
