/*
 * Predicts the path of a throw by a closed formula and shows it with dots that are made once, then
 * only moved, faded and tinted. `update` walks the children with the stride that the constructor
 * used to create them, so the two loops must stay in step. A separate function encodes text for
 * URLs.
 */
#include "tidemark/trajectory.h"

#include "brio/Root.h"
#include "brio/math.h"

#include <fmt/core.h>

namespace tidemark {

namespace {

constexpr int stepsPerDot = 4;
constexpr float dotWidth = 14;

/// The physics world adds gravity to the velocity before each step, hence n² + n.
Point pointAfter(int steps, Point start, Point velocity, Point gravity) {
    constexpr float fps = engine::framesPerSecond;
    const auto n = static_cast<float>(steps);
    // At 60 steps a second, n = 60 gives one second of velocity plus 3660 / 240 = 15.25 times the
    // gravity.
    return start + velocity * (n / fps) + gravity * ((n * n + n) / (fps / 15) / fps);
}

} // namespace

trajectory::trajectory(brio::Root& root, int frames, bool hollow)
    : Group(root.display.cache), frames(frames), root_(root) {
    const auto here = root.display.in(*this);
    // With 100 frames the steps are 1, 5, 9 and so on up to 97, which makes 25 dots.
    for (int step = 1; step <= frames; step += stepsPerDot) {
        if (hollow)
            fitWidth(*here.newImageRect("img/hollowDot@2x.png", {20, 20}), dotWidth);
        else
            here.newCircle({}, dotWidth / 2);
    }
}

void trajectory::update(Point start, Point velocity, bool fade, int minDistance) {
    int step = 1;
    for (const auto& dot : children()) {
        const Point point = pointAfter(step, start, velocity, root_.runtime.physics.gravity());
        // Hidden first, so a dot that an earlier call showed doesn't linger when it now falls too
        // near the start.
        dot->alpha = 0;
        if (brio::distance(start, point) > minDistance) {
            dot->setPosition(point);
            // With 100 frames, the first dot gets 0.99 and the one at step 97 gets 0.03.
            dot->alpha = fade ? 1 - static_cast<float>(step) / static_cast<float>(frames) : 1;
        }
        step += stepsPerDot;
    }
    startingPosition = start;
    startingVelocity = velocity;
}

void trajectory::clean() {
    for (const auto& dot : children())
        dot->alpha = 0;
}

void trajectory::tint(Color color) {
    for (const auto& dot : children())
        dot->fillColor = color;
}

std::string url_encode(std::string_view text) {
    std::string encoded;
    // Unsigned, since `std::isalnum` must not get a negative value and the format needs two hex
    // digits: "é" in UTF-8 becomes %C3%A9.
    for (const unsigned char byte : text) {
        if (byte == '\n')
            encoded += "%0D%0A";
        else if (byte == ' ')
            encoded += '+';
        else if ((byte < 128 && std::isalnum(byte)) || byte == '-' || byte == '_' || byte == '.' || byte == '~')
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    }
    return encoded;
}

} // namespace tidemark
