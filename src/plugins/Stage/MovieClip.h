#pragma once

#include "brio/vocabulary.h"

namespace plugins {

/// An animation of separate image files, one for each step.
class MovieClip : public engine::Image {
public:
    MovieClip(engine::Display& display, const std::vector<std::string>& files);

    /// How many passes `play` makes; 0 for no end.
    int loop = 0;

    /// Starts from the first image.
    void play();

private:
    std::vector<engine::Frame> frames_;
    engine::Handle playing_;
};

} // namespace plugins
