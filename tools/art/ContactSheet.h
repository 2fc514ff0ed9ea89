#pragma once

#include "art/Files.h"
#include "art/Frame.h"

namespace art {

constexpr Color labelColor{0.11f, 0.11f, 0.23f};
constexpr Color defaultBackdrop{0.55f, 0.76f, 0.9f};

struct ContactOptions {
    /// The longest side that a picture may have.
    int cell = 300;
    int width = 1800;
    Color backdrop = defaultBackdrop;
    /// Shows the parts of a figure instead of the whole.
    bool parts = false;
};

/// The drawing on a plain backdrop.
Bitmap preview(const Path& drawing, float scale, Color backdrop);

/// Labelled pictures of drawings and PNG images, and of all the drawings or frames in folders.
Bitmap contactSheet(const std::vector<Path>& sources, const ContactOptions& options);

} // namespace art
