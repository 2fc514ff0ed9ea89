/*
 * Gives the stage's senders and listeners one shared constant, whose phases each fix the type of
 * news they carry.
 */
#pragma once

#include "brio/bus/Record.h"

#include <any>

namespace plugins {

class SceneGroup;

struct SceneNews {
    /// The scene's module path.
    std::string_view target;
    // Refers to the sender's object, so a listener that needs the parameters after the call has to
    // copy them.
    const std::any& parameters;
    bool isDefaultOrientation;
    /// Null for "change".
    SceneGroup* collection = nullptr;
};

enum class ScreenShape { portrait, landscape };

struct OrientationNews {
    ScreenShape value;
    bool isDefaultOrientation;
};

inline constexpr struct StageNamespace {
    static constexpr std::string_view name = "stage_event";
    brio::Phase<SceneNews> change{name, "change"};
    brio::Phase<SceneNews> ready{name, "ready"};
    brio::Phase<SceneNews> render{name, "render"};
    brio::Phase<OrientationNews> orientation{name, "orientation"};
} STAGE;

} // namespace plugins
