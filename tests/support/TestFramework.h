#pragma once

#include "brio/Root.h"
#include "desktop/services/Services.h"
#include "support/TestRuntime.h"

namespace support {

inline TestOptions onAndroid(std::filesystem::path resources = HAVOC_RESOURCES) {
    return {.facts = {.platformName = "Android"}, .resources = std::move(resources)};
}

/// The framework alone, with its extensions loaded, on a test runtime.
class TestFramework : public TestRuntime {
public:
    explicit TestFramework(const TestOptions& options = onAndroid()) : TestRuntime(options) { root.extend(); }

    desktop::Services services{runtime};
    brio::Root root{runtime, services.interfaces()};
};

} // namespace support
