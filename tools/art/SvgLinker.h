#pragma once

#include "art/Xml.h"

namespace art {

/// Reads an SVG file and copies into it whatever it refers to in other files, at any depth, because librsvg won't
/// follow a reference out of a drawing's folder. The result doesn't depend on where the files lie. Throws for a
/// reference to a missing file or id.
xml::Document readLinkedSvg(const Path& file);

} // namespace art
