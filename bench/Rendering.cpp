/*
 * Measures the renderer under two loads: many small images that move and turn, and a few that each
 * fill the screen. Both benchmarks build their images on a fresh stage before any timing, then
 * leave the frames to its `measure`. The small images move in a listener of `enterFrame`.
 */
#include "Stage.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"

namespace {

using namespace bench;

struct Mover {
    Ref<Image> image;
    Point velocity;

    void advance() {
        image->translate(velocity.x, velocity.y);
        image->rotation += 2;
        // The speed stays the same, so the next step undoes the one that crossed the edge: from
        // 449 at 3 a step, the image reaches 452, turns round and is back at 449.
        if (image->x < 0 || image->x > screen.width)
            velocity.x = -velocity.x;
        if (image->y < 0 || image->y > screen.height)
            velocity.y = -velocity.y;
    }
};

/// Moving, turning 16 × 16 images of one sheet.
void Sprites(benchmark::State& state) {
    constexpr Size size{16, 16};
    constexpr int frames = 8;
    Stage stage;
    Runtime& runtime = stage.runtime;
    FrameTable table;
    // The frames lie side by side, so the one for `i` = 3 starts at x = 48.
    for (int i = 0; i < frames; ++i)
        table.frames.push_back({.textureRect = Rect::at({16.0 * i, 0}, size), .sourceSize = size});
    const ImageSheet sheet(stage.texture(16 * frames, 16), table);

    Random& random = runtime.random;
    std::vector<Mover> movers;
    for (int i = 0; i < state.range(); ++i) {
        // Frame numbers start at 1: `i` = 7 takes frame 8, and `i` = 8 begins again with frame 1.
        const auto image = runtime.display.make<Image>(runtime.display, sheet.frame(1 + i % frames));
        image->setPosition({random.real(0, screen.width), random.real(0, screen.height)});
        image->rotation = static_cast<float>(random.real(0, 360));
        movers.push_back({image, {random.real(-3, 3), random.real(-3, 3)}});
    }
    runtime.enterFrame.connect(stage.test.scope, [&] { std::ranges::for_each(movers, &Mover::advance); });
    stage.measure(state);
}
BENCHMARK(Sprites)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The yardstick for a screen's frame on this machine.
void FullScreenQuads(benchmark::State& state) {
    Stage stage;
    Display& display = stage.runtime.display;
    const Frame frame = Frame::whole(stage.texture(750, 1334));
    for (int i = 0; i < state.range(); ++i) {
        const auto image = display.make<Image>(display, frame);
        image->setAnchor({});
        image->size = screen;
    }
    stage.measure(state);
}
BENCHMARK(FullScreenQuads)->Arg(3)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
