#pragma once

#include "art/Files.h"
#include "art/Frame.h"

namespace art {

/// Stills of figures as they are assembled, for the costume carousels.
struct Portraits {
    enum class Look { plain, grey, silhouette };

    std::vector<Path> figures;
    Look look = Look::plain;
    /// A drawing laid over each figure, origin on origin, and cut to its outline.
    std::optional<Path> mark;

    std::vector<Path> inputs() const;

    /// One frame for each figure, named like its file. All have one size, with the figures' origin on the centre line,
    /// and are shrunk just enough to share a sheet. The look changes neither.
    Frames frames() const;
};

} // namespace art
