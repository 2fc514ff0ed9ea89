/*
 * Makes the image for a kind of particle, looked up by the enum's value, so a new kind needs its
 * row at the same place in the table.
 */
#include "game/view/ParticleFactory.h"

namespace game {

namespace {

struct Look {
    std::string_view image;
    float width;
};

/// In the order of `ParticleKind`.
constexpr Look looks[] = {{"img/earthbling.png", 48}, {"img/icon_coin.png", 40}, {"img/sparkle.png", 40}};

} // namespace

FlyingParticle ParticleFactory::create(ParticleKind type, int frames, Point distance) const {
    const Look& look = looks[static_cast<std::size_t>(type)];
    const auto image = root_.display.newImage(look.image);
    fitWidth(*image, look.width);
    image->alpha = 0;
    // The scale is read after the fitting, since the animation multiplies it.
    return {.image = image, .oScale = image->xScale, .frames = frames, .distance = distance};
}

} // namespace game
