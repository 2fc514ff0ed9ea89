#pragma once

#include "art/ContactSheet.h"

namespace art {

struct FilmOptions {
    /// Drawn over each other on one origin, the first at the back. All play the animations of the same name.
    std::vector<Path> skeletons;
    /// The first skeleton is filmed in each of these.
    std::vector<std::string> skins;
    /// All those of the first skeleton when empty. "a+b" has the first skeleton play a and the second b. "setup" is
    /// the setup pose.
    std::vector<std::string> animations;
    /// Where the skeletons after the first stand.
    Point offset;
    int frames = 8;
    /// The longest side that a frame may have.
    int cell = 220;
    /// What each frame shows. When it has no area, all that the animation reaches.
    Rect view;
    Color backdrop = defaultBackdrop;
};

/// A labelled row of evenly spaced moments, first to last, for each animation. A cross marks the origin.
Bitmap filmStrip(const FilmOptions& options);

} // namespace art
