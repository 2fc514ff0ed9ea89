/*
 * Shows the current frame rate, the lowest of the last 30 samples and the texture memory. The
 * constructor connects measure to enterFrame, so sampling also goes on while the bar is out of
 * view. Whether the bar counts as shown is read from its y alone.
 */
#include "brio/debug/PerformanceBar.h"

#include "brio/Root.h"
#include "brio/strings.h"

#include <fmt/core.h>
#include <utility>

namespace brio {

namespace {

constexpr float barHeight = 50;
constexpr Point topCenter{0.5, 0};
constexpr long long highestRate = 10'000;

} // namespace

PerformanceBar::PerformanceBar(Root& root)
    : Group(root.display.cache), root_(root), lastFrame_(root.runtime.clock.now()) {
    // Measured rates stay at or below 1000, so slots that are still unfilled can't pass for the
    // minimum.
    samples_.fill(highestRate);
    const auto here = root.display.in(*this);
    here.newRect({}, {root.screenWidth, barHeight}, topCenter)->fillColor = "000"_rgb;
    memory_ = here.newText({.text = "0/10", .font = "helvetica", .fontSize = 13, .anchor = topCenter});
    frameRate_ = here.newText({.text = "0",
                               .font = "Helvetica",
                               .fontSize = 16,
                               .position = {0, memory_->height() + 5},
                               .anchor = topCenter});
    alpha = 0.5f;
    setPosition(root.centerX, root.screenTop - barHeight);
    root.runtime.enterFrame.connect(scope(), [this] { measure(); });
}

void PerformanceBar::toggle() {
    // In mid-slide y differs from screenTop, so a toggle then sends the bar in.
    scope().to(*this, {.time = 200ms, .y = root_.screenTop - (y == root_.screenTop ? barHeight : 0)});
}

void PerformanceBar::measure() {
    const Instant now = root_.runtime.clock.now();
    // The floor of 1 ms prevents a division by zero. A gap of 16 ms gives 62.
    const long long rate = 1s / std::max(now - std::exchange(lastFrame_, now), 1ms);
    // The index wraps from 29 to 0, so the new rate replaces the oldest one.
    samples_[std::exchange(oldest_, (oldest_ + 1) % samples_.size())] = rate;
    frameRate_->setText(fmt::format("FPS: {} (min: {})", rate, std::ranges::min(samples_)));
    const auto bytes = static_cast<double>(root_.runtime.assets.textureBytes());
    // Rounds up to two decimals: 12,345,678 bytes become 1235 hundredths, or 12.35.
    memory_->setText(fmt::format("Mem: {} mb", toText(std::ceil(bytes / 10'000) / 100)));
}

} // namespace brio
