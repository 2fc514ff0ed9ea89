#pragma once

#include "engine/host/DeviceFacts.h"

namespace desktop {

/// What the desktop tells the game that it is.
enum class Device { android, ios, amazon, simulator };

/// The screen of the phone that the game is designed for.
inline constexpr engine::Size phoneScreen{750, 1334};

/// The screen is the window, if a phone or a tablet held upright could have that shape. Otherwise it is the phone's,
/// as large as fits.
engine::DeviceFacts factsOf(Device device, engine::Size windowPixels);

} // namespace desktop
