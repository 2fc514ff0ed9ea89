/*
 * Makes up the device that the desktop reports: platformOf picks fixed facts, and factsOf adds the
 * version, an id and a screen derived from the window.
 */
#include "desktop/DeviceProfile.h"

namespace desktop {

namespace {

engine::DeviceFacts platformOf(Device device) {
    switch (device) {
    case Device::ios:
        return {.platformName = "iPhone OS", .model = "iPhone", .architecture = "iPhone8,1", .targetAppStore = "apple"};
    case Device::amazon:
        return {.platformName = "Android",
                .model = "Kindle Fire",
                .architecture = "ARM",
                .targetAppStore = "amazon",
                .androidApiLevel = 22};
    case Device::simulator:
        return {.platformName = "Linux", .model = "Desktop", .architecture = "x86_64", .isSimulator = true};
    default:
        return {.platformName = "Android",
                .model = "Desktop",
                .architecture = "ARM64",
                .targetAppStore = "google",
                .androidApiLevel = 23};
    }
}

engine::Size screenWithin(engine::Size window) {
    constexpr float squattest = 1.3f;
    constexpr float tallest = 2.4f;
    // Height over width. A window of 1920 x 1080 gives 0.56, which is too squat, so the phone is
    // scaled by the smaller of 2.56 and 0.81 to 607 x 1080. One of 800 x 1200 gives 1.5 and is
    // used whole.
    const float shape = window.height / window.width;
    if (shape >= squattest && shape <= tallest)
        return window;
    const float scale = std::min(window.width / phoneScreen.width, window.height / phoneScreen.height);
    return {std::round(phoneScreen.width * scale), std::round(phoneScreen.height * scale)};
}

} // namespace

engine::DeviceFacts factsOf(Device device, engine::Size windowPixels) {
    engine::DeviceFacts facts = platformOf(device);
    facts.appVersion = HAVOC_VERSION;
    facts.deviceId = "desktop";
    facts.screenPixels = screenWithin(windowPixels);
    return facts;
}

} // namespace desktop
