#include "AllocationCounter.h"
#include "desktop/gl/OffscreenRenderer.h"
#include "engine/display/Image.h"
#include "engine/display/ImageSheet.h"
#include "support/TestRuntime.h"

namespace {

using namespace engine;

constexpr Size screen{450, 800};

/// An empty stage on the real renderer.
struct Stage {
    /// A see-through texture that comes from a file, as the game's do.
    std::shared_ptr<Texture> texture(int width, int height) {
        Bitmap bitmap(width, height);
        for (Pixel& pixel : bitmap.pixels)
            pixel = {static_cast<std::uint8_t>(runtime.random.between(0, 200)), 60, 120, 200};
        if (const auto error = runtime.files.write("noise.png", encodePng(bitmap), Folder::temporary))
            throw std::system_error(error);
        return runtime.assets.texture("noise.png", Folder::temporary);
    }

    /// Times whole frames, until the last pixel is drawn. "engine_ms" is the part before the renderer.
    void measure(benchmark::State& state) {
        Duration inEngine{};
        const auto frame = [&] {
            const auto start = std::chrono::steady_clock::now();
            runtime.step();
            const DrawList& list = runtime.display.paint();
            inEngine += std::chrono::steady_clock::now() - start;
            renderer.draw(list);
            renderer.gl().finish();
        };
        frame();
        inEngine = {};
        const bench::AllocationCounter allocations;
        for ([[maybe_unused]] const auto iteration : state)
            frame();
        allocations.report(state);
        state.counters["draw_calls"] = renderer.gl().drawCalls();
        state.counters["engine_ms"] = {inEngine.count(), benchmark::Counter::kAvgIterations};
    }

    Log log;
    desktop::OffscreenRenderer renderer{screen, log};
    support::TestRuntime test{{.facts = {.screenPixels = screen}, .renderer = &renderer}};
    Runtime& runtime = test.runtime;
};

struct Mover {
    Ref<Image> image;
    Point velocity;

    void advance() {
        image->translate(velocity.x, velocity.y);
        image->rotation += 2;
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
    for (int i = 0; i < frames; ++i)
        table.frames.push_back({.textureRect = Rect::at({16.0 * i, 0}, size), .sourceSize = size});
    const ImageSheet sheet(stage.texture(16 * frames, 16), table);

    Random& random = runtime.random;
    std::vector<Mover> movers;
    for (int i = 0; i < state.range(); ++i) {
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
BENCHMARK(FullScreenQuads)->Arg(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
