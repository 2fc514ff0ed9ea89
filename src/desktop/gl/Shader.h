#pragma once

#include "engine/Geometry.h"

namespace desktop {

/// The program that draws quads, in one of its variants. Each does only its own work, since on a software renderer
/// every instruction counts. It belongs to the context that is current, and goes with it.
class Shader {
public:
    /// Where the parts of a vertex go in.
    enum Attribute : unsigned { position, uv, color };

    /// Throws when the driver refuses it.
    Shader(bool textured, bool greyscale);

    /// `toClip` maps content units to GL's -1 to 1, without turning.
    void use(const engine::Transform& toClip) const;

private:
    unsigned program_;
    int toClip_;
};

} // namespace desktop
