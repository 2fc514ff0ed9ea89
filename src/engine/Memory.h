#pragma once

namespace engine {

/// The memory that the program's own objects occupy, in kilobytes.
double memoryInUse();

} // namespace engine
