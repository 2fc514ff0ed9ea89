#pragma once

#include "art/Files.h"

namespace art {

/// Writes a contact sheet of every folder of art sources and a film strip of every skeleton. Returns their number.
std::size_t writeReview(const Path& sources, const Path& destination);

} // namespace art
