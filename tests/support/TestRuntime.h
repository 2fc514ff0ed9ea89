/*
 * Runs the engine without a device: a test steps a virtual clock frame by frame, posts touches and
 * reads the log back as text. Time passes for the runtime only as the clock is moved, so timed
 * behaviour can be checked to the frame.
 */
#pragma once

#include "engine/Runtime.h"
#include "engine/host/Renderer.h"
#include "engine/host/Speaker.h"
#include "engine/host/VirtualClock.h"
#include "support/TempFolder.h"

namespace support {

using namespace std::chrono_literals;

struct TestOptions {
    engine::DeviceFacts facts;
    std::filesystem::path resources = HAVOC_RESOURCES;
    /// Without these, nothing is drawn and nothing is heard.
    engine::Renderer* renderer = nullptr;
    engine::Speaker* speaker = nullptr;
};

/// A runtime on a virtual clock, with empty folders of its own and a log that can be read back.
class TestRuntime {
public:
    explicit TestRuntime(const TestOptions& options = {})
        : nullRenderer_(options.facts.screenPixels),
          runtime({.renderer = options.renderer ? *options.renderer : nullRenderer_,
                   .speaker = options.speaker ? *options.speaker : silentSpeaker_,
                   .clock = clock,
                   .log = log,
                   .folders = {options.resources, folder.path() / "documents", folder.path() / "temporary"},
                   .facts = options.facts}) {}

    void step(int count = 1) {
        while (count-- > 0) {
            // The clock moves first, so that the runtime finds a whole frame gone by when it
            // steps.
            clock.elapsed += engine::frameTime;
            runtime.step();
        }
    }
    // Rounds up to whole frames. The small amount taken off keeps a quotient such as 90.0000001,
    // which is 90 but for rounding, from costing a 91st frame.
    void wait(engine::Duration time) { step(static_cast<int>(std::ceil(time / engine::frameTime - 1e-6))); }

    // The step after the post lets the runtime handle the touch before the caller checks anything,
    // so a tap takes two frames.
    void touch(engine::Touch::Phase phase, engine::Point at, int id = 0) {
        runtime.input.post(engine::Touch{.id = id, .phase = phase, .position = at});
        step();
    }
    void tap(engine::Point at) {
        touch(engine::Touch::Phase::began, at);
        touch(engine::Touch::Phase::ended, at);
    }

    // Members are built in the order they are declared and destroyed in reverse. What the runtime
    // is given has to stay above it, and the scope, which needs its scheduler, below it.
    TempFolder folder;
    std::string logged;
    engine::Log log{[this](std::string_view line) { logged.append(line) += '\n'; }};
    engine::VirtualClock clock;

private:
    engine::NullRenderer nullRenderer_;
    engine::SilentSpeaker silentSpeaker_;

public:
    engine::Runtime runtime;
    engine::Scope scope{runtime.scheduler};
};

} // namespace support
