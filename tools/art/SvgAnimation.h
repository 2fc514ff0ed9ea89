#pragma once

#include "art/Xml.h"

namespace art {

/// Sets every attribute that an `<animate>` or `<animateTransform>` element drives to its value at that moment, since
/// librsvg ignores those elements. Of their attributes it knows `attributeName`, `type`, `values` (evenly spaced, and
/// differing only in their numbers), `begin` and `dur` (in seconds), and it lets all of them repeat.
void freezeAnimations(const xml::Document& document, double seconds);

} // namespace art
