#pragma once

#include "AllocationCounter.h"
#include "desktop/gl/OffscreenRenderer.h"
#include "support/TestFramework.h"

namespace bench {

using namespace engine;

inline constexpr Size screen{450, 800};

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
        const AllocationCounter allocations;
        for ([[maybe_unused]] const auto iteration : state)
            frame();
        allocations.report(state);
        state.counters["draw_calls"] = renderer.gl().drawCalls();
        state.counters["engine_ms"] = {inEngine.count(), benchmark::Counter::kAvgIterations};
    }

    Log log;
    desktop::OffscreenRenderer renderer{screen, log};
    support::TestFramework test{{.facts = {.screenPixels = screen}, .renderer = &renderer}};
    Runtime& runtime = test.runtime;
};

} // namespace bench
