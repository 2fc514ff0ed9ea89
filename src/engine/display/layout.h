#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// Scales both ways alike, so that the object is `width` wide.
void fitWidth(DisplayObject& object, float width);
void fitHeight(DisplayObject& object, float height);
/// As `fitWidth`, but never beyond scale 1.
void shrinkToWidth(DisplayObject& object, float width);
/// Scales each way on its own.
void stretch(DisplayObject& object, Size size);

} // namespace engine
