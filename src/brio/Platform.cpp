/*
 * Turns the host's device facts into flags and short names by comparing lowercased text, so the
 * host's use of capitals doesn't matter.
 */
#include "brio/Platform.h"

#include "brio/strings.h"

namespace brio {

Platform::Platform(const engine::DeviceFacts& facts) : simulator(facts.isSimulator) {
    const std::string system = lower(facts.platformName);
    android = system == "android";
    ios = system == "iphone os";
    win = system == "win";
    mac = system == "mac os x";
    name = android ? "android" : ios ? "ios" : win ? "win" : mac ? "mac" : "unknown";

    // Order matters: an Android Kindle must become "amazon" before the general "android" case is
    // reached. When nothing matches, model stays empty.
    const std::string device = lower(facts.model);
    if (device == "iphone" || device == "ipad")
        model = device;
    else if (device.find("kindle") != device.npos)
        model = "amazon";
    else if (device.find("nook") != device.npos)
        model = "nook";
    else if (android || simulator)
        model = "android";
}

} // namespace brio
