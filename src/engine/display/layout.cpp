/*
 * Sets an object's scale to the ratio of the wanted size to its own, so an object 200 wide gets
 * 0.25 for a width of 50.
 */
#include "engine/display/layout.h"

namespace engine {

namespace {

// An object without size gets scale 1 instead of a division by zero.
float scaleFor(float wanted, float natural) {
    return natural > 0 ? wanted / natural : 1;
}

} // namespace

void fitWidth(DisplayObject& object, float width) {
    object.setScale(scaleFor(width, object.width()));
}

void fitHeight(DisplayObject& object, float height) {
    object.setScale(scaleFor(height, object.height()));
}

void shrinkToWidth(DisplayObject& object, float width) {
    object.setScale(std::min(1.f, scaleFor(width, object.width())));
}

void stretch(DisplayObject& object, Size size) {
    object.xScale = scaleFor(size.width, object.width());
    object.yScale = scaleFor(size.height, object.height());
}

} // namespace engine
