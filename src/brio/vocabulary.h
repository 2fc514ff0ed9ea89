#pragma once

#include "brio/display/color.h"
#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Text.h"
#include "engine/display/layout.h"

#include <utility>

/// The engine's everyday names, which every layer above it uses unqualified.
namespace vocabulary {

using namespace std::chrono_literals;

namespace easing = engine::easing;
using engine::Align;
using engine::Callback;
using engine::Color;
using engine::DisplayObject;
using engine::Duration;
using engine::Group;
using engine::Handle;
using engine::Image;
using engine::Instant;
using engine::Point;
using engine::Rect;
using engine::Ref;
using engine::Scope;
using engine::Shape;
using engine::Size;
using engine::Sprite;
using engine::Touch;
using engine::Tween;

} // namespace vocabulary

namespace brio {
using namespace vocabulary;
}
