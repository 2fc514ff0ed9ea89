#pragma once

#include "plugins/Stage/Layout.h"

namespace brio {
class Root;
}

namespace plugins {

/// The display object of an entry without a class. Null for one without a type, or with a frame that its sheet lacks.
Ref<DisplayObject> buildPrimitive(brio::Root& root, const LayoutEntry& entry);

} // namespace plugins
