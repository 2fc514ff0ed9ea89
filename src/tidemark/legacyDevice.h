/*
 * Tells legacy devices from others by looking for model names in the device's architecture text.
 */
#pragma once

#include "brio/Platform.h"

#include <algorithm>
#include <array>

namespace tidemark::legacyDevice {

/// Old iOS models, and every Android device.
inline bool isLegacy(const engine::DeviceFacts& facts) {
    // The comma ends the model's number: "iPhone1," is found in "iPhone1,2" but not in
    // "iPhone10,3".
    constexpr std::array oldModels{"iPad1,",   "iPad2,", "iPad3,", "iPhone1,", "iPhone2,", "iPhone3,", "iPhone4,",
                                   "iPhone5,", "iPod1,", "iPod2,", "iPod3,",   "iPod4,",   "iPod5,"};
    return brio::Platform(facts).android || std::ranges::any_of(oldModels, [&](auto model) {
               return facts.architecture.find(model) != std::string::npos;
           });
}

} // namespace tidemark::legacyDevice
