/*
 * Draws a disc of four sectors and turns a finger's path over it into a choice. While the finger
 * is down, follow keeps the sector under it in state_ and switches that sector's glow; release
 * then reports the sector or closes the menu. Showing the menu must go through open, which resets
 * the sector and the closing flag but leaves the glows as they were.
 */
#include "brio/debug/RadialMenu.h"

#include "brio/Root.h"

#include <utility>

namespace brio {

namespace {

constexpr float discRadius = 100;
constexpr float ringRadius = 30;
/// Half the side of the square in the middle that belongs to no sector.
constexpr float deadZone = 40;
constexpr Color faintWhite{1, 1, 1, 0.25f};

void drawDisc(const DisplayHelpers& disc) {
    // Ten faint circles, from radius 110 at alpha 0.03 to radius 101 at 0.3, overlap into a soft
    // edge that darkens inward.
    for (int i = 1; i <= 10; ++i)
        disc.newCircle({}, discRadius + static_cast<float>(11 - i))->fillColor = rgb(0, 0, 0, 0.03 * i);
    disc.newCircle({}, discRadius)->fillColor = rgb(0, 0, 0, 0.85);
    const auto ring = disc.newCircle({}, ringRadius);
    ring->fillColor.a = 0;
    ring->strokeWidth = 1;
    ring->strokeColor = faintWhite;
    for (const float angle : {45.f, 135.f, 225.f, 315.f}) {
        const auto turn = engine::Transform::placed({}, angle);
        disc.newLine(turn.apply(Point(ringRadius, 0)), turn.apply(Point(discRadius, 0)))->strokeColor = faintWhite;
    }
}

/// `angle` is clockwise from the top.
Ref<Group> newGlow(const DisplayHelpers& disc, float angle) {
    auto glow = disc.newGroup();
    // The radii shrink from 38 to 11 while alpha grows from 0.015 to 0.15, so the glow is
    // strongest in its middle.
    for (int i = 1; i <= 10; ++i)
        disc.in(glow).newCircle({}, static_cast<float>(41 - 3 * i))->alpha = 0.015f * static_cast<float>(i);
    // 65 is halfway between the ring at 30 and the rim at 100.
    glow->setPosition(engine::Transform::placed({}, angle).apply(Point(0, -65)));
    glow->rotation = angle;
    glow->yScale = 0.6f;
    glow->alpha = 0;
    return glow;
}

} // namespace

RadialMenu::RadialMenu(Root& root, std::function<void(Sector)> onChoice)
    : Group(root.display.cache), center_(root.center()), onChoice_(std::move(onChoice)) {
    const auto here = root.display.in(*this);
    here.newRect(center_, root.screenSize())->fillColor = rgb(0, 0, 0, 100);
    const auto disc = here.newGroup();
    disc->setPosition(center_);
    drawDisc(here.in(disc));
    // The angles 0, 90, 180 and 270 follow the order of Sector from top to left. highlight
    // subtracts 1 to get the index, so it must not be given Sector::none.
    for (std::size_t i = 0; i < highlights_.size(); ++i)
        highlights_[i].glow = newGlow(here.in(disc), 90.f * static_cast<float>(i));
    onTouch(scope(), [this](const Touch& event) { event.isOver() ? release() : follow(event); });
}

void RadialMenu::open() {
    canClose_ = false;
    state_ = Sector::none;
    fadeIn();
    toFront();
}

RadialMenu::Sector RadialMenu::sectorAt(Point point) const {
    const Point offset = point - center_;
    // The vertical offset is tested first, so 60 right and 50 up is still the top. There is no
    // outer limit: a point beyond the disc belongs to a sector too.
    if (std::abs(offset.y) > deadZone)
        return offset.y < 0 ? Sector::top : Sector::bottom;
    if (std::abs(offset.x) > deadZone)
        return offset.x < 0 ? Sector::left : Sector::right;
    return Sector::none;
}

void RadialMenu::follow(const Touch& event) {
    const bool began = event.phase == Touch::Phase::began;
    if (began)
        setStageFocus(event.id);
    const Sector before = std::exchange(state_, sectorAt(event.position));
    // A new touch switches the glow even in the sector where the last one ended, since release
    // doesn't reset state_. A move does so only on entering another sector.
    if (state_ != Sector::none && (began || state_ != before))
        light(state_, !highlight(state_).isOn);
}

void RadialMenu::release() {
    removeStageFocus();
    // The bottom glow goes out with the finger, while the other glows stay as follow left them.
    if (state_ == Sector::bottom)
        light(state_, false);
    if (state_ != Sector::none)
        onChoice_(state_);
    else if (std::exchange(canClose_, true))
        fadeOut();
}

void RadialMenu::light(Sector sector, bool on) {
    auto& [glow, isOn] = highlight(sector);
    isOn = on;
    on ? glow->fadeIn() : glow->fadeOut();
}

} // namespace brio
