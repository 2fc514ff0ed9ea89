/*
 * Shows live figures in a bar that is refreshed from the frame event. Each frame `update` notes
 * the time and brings the bar back to the front, but it gathers the figures and rewrites the text
 * only once in several frames, as counting walks the whole stage.
 */
#include "tidemark/visualMonitor.h"

#include "brio/Root.h"
#include "brio/strings.h"
#include "engine/Memory.h"

#include <fmt/core.h>

namespace tidemark {

namespace {

// Counts the object itself and everything below it. A monitor counts as one, without its own bar
// and text.
int countObjects(const DisplayObject& object) {
    int count = 1;
    if (const auto* group = dynamic_cast<const Group*>(&object); group && !dynamic_cast<const visualMonitor*>(group))
        for (const auto& child : group->children())
            count += countObjects(*child);
    return count;
}

// Cuts to two decimals instead of rounding: 12345 becomes 1234, then 12.34.
std::string megabytes(double kilobytes) {
    return brio::toText(std::floor(kilobytes / 10) / 100);
}

} // namespace

visualMonitor::visualMonitor(brio::Root& root) : Group(root.display.cache), root_(root) {
    const Rect& screen = display().screen();
    const auto here = root.display.in(*this);
    const auto bar = here.newRect({screen.center().x, screen.top}, {screen.width(), fontSize * 1.75f}, {0.5, 0});
    bar->fillColor = {0, 0, 0, 0.65f};
    text = here.newText({.fontSize = fontSize, .position = {screen.center().x, screen.top + 0.85f * fontSize}});
    root.runtime.enterFrame.connect(scope(), [this] { update(); });
}

void visualMonitor::update() {
    const Instant now = root_.runtime.clock.now();
    // At 60 frames a second `updateFreq` is 6, and the text changes on every seventh frame.
    if (updateCount_ > updateFreq) {
        updateCount_ = 0;
        // The floor of 1ms prevents a division by zero. A frame of 20ms gives 50.
        const auto fps = std::min<long long>(engine::framesPerSecond, 1s / std::max(now - previousFrame_, 1ms));
        text->setText(fmt::format("FPS: {}  Texture Memory: {}mb  System Memory: {}mb  Stage Objects: {}", fps,
                                  megabytes(static_cast<double>(root_.runtime.assets.textureBytes()) / 1000),
                                  megabytes(engine::memoryInUse()), countObjects(display().stage())));
    }
    toFront();
    ++updateCount_;
    previousFrame_ = now;
}

} // namespace tidemark
