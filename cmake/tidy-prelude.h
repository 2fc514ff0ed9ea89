#pragma once

// Read by clang-tidy alone, whose version in Debian 12 is too old for the standard library's <source_location>.
#if __clang_major__ < 15
#include <experimental/source_location>

namespace std {
using experimental::source_location;
}
#endif
