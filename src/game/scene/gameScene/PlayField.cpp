/*
 * Builds the fixed parts of the play scene once, then only moves, shows or hides them; the hero
 * alone is replaced. The constructor puts floor, walls, zone lines and banners into the scene
 * group. `placeAvatar` later stands the hero on the floor's top edge and publishes that height as
 * `AVATAR_Y_POS`. Banners fade in on the visit's scope, while their later sounds wait on its
 * steps.
 */
#include "game/scene/gameScene/PlayField.h"

#include "engine/Runtime.h"
#include "game/scene/gameScene/Avatar.h"
#include "game/scene/gameScene/bounds.h"
#include "game/scene/gameScene/layers.h"
#include "game/view/skeletons.h"
#include "game/view/stillOf.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

namespace game {

namespace {

/// The podium and its shine are drawn for a hero who stands this far below their origin, at scale 1.
constexpr float podiumHeight = 877;

} // namespace

// Members are initialized in the order of the header: `playAtlas` must stay ahead of the two zone
// lines cut from it, and what precedes `visit_` has to use the parameter.
PlayField::PlayField(Visit& visit)
    : playAtlas(visit.root.atlas("img/game_objects")), coinAtlas(visit.root.atlas("img/coin_sheet")),
      hudBanner(newHiddenSkeleton(visit.root, "hud_banner", {.mixTime = 0})), visit_(visit),
      ground_(visit.root.make<Ground>()), leftBorder_(visit.root.make<Border>()),
      rightBorder_(visit.root.make<Border>()), zoneLineOn_(stillOf(playAtlas, "dotted_line_activated")),
      zoneLineOff_(stillOf(playAtlas, "dotted_line")),
      crushed_(newHiddenSkeleton(visit.root, "mission_fail", {.mixTime = 0})) {
    Root& root = visit.root;
    const float W = root.screenWidth;
    const float H = root.screenHeight;

    ground_->setPosition(root.centerX, root.screenBottom + GROUND_OFFSET);
    moveBordersOut(0);

    // Both looks lie in the same place, so `showZoneLine` only switches visibility and
    // `moveZoneLine` must move the two together.
    for (const auto& line : {zoneLineOn_, zoneLineOff_}) {
        fitWidth(*line, W);
        line->setPosition({root.centerX, H * root.constants[SWEETSPOT_MIN]});
        line->z = layer::zoneLine;
        line->name = "zoneLine";
    }
    showZoneLine(ZoneLine::hidden);

    fitWidth(*hudBanner, 1.25f * W);
    hudBanner->setPosition(root.centerX, root.centerY + 0.15f * H);
    hudBanner->z = layer::missionBanner;
    holdWhilePaused(root, *hudBanner);

    fitWidth(*crushed_, 0.6f * W);
    crushed_->setPosition(root.center());
    crushed_->z = layer::headline;

    visit.sceneGroup.insert(ground_, leftBorder_, rightBorder_, zoneLineOn_, zoneLineOff_, hudBanner, crushed_);
}

// y grows downwards and the ground's own y is its lower edge, so the top is found by subtraction.
float PlayField::groundTop() const {
    return ground_->y - ground_->contentHeight();
}

void PlayField::moveBordersOut(float distance) {
    leftBorder_->x = visit_.root.screenLeft - distance;
    rightBorder_->x = visit_.root.screenRight + distance;
}

void PlayField::placeAvatar() {
    Root& root = visit_.root;
    const Campaign& campaign = root.campaign();
    heroSkin = root.data.get(keys::chosenCostume).value_or("");
    // With no costume saved, or one the campaign doesn't know, the first costume of the first
    // avatar is worn. The lookup below relies on this.
    if (!campaign.findHero(heroSkin))
        heroSkin = campaign.Avatars.front().costumes.front().skin;
    const Hero& hero = *campaign.findHero(heroSkin);
    heroSex = hero.sex;

    removeAvatar();
    heroAvatar = root.make<Avatar>(heroSkin, heroSex);
    const Point feet{root.centerX, groundTop()};
    // The drawing's offset shrinks with the hero: at a scale of 0.5, for example, the podium's
    // origin would lie 438.5 above the feet.
    const Point above = feet - Point{0, podiumHeight * AVATAR_SCALE};
    const auto place = [this](DisplayObject& object, Point position, float z) {
        object.setPosition(position);
        object.z = z;
        visit_.sceneGroup.insert(object);
    };
    place(*heroAvatar->shine, above, layer::shine);
    place(*heroAvatar, feet, layer::hero);
    place(*heroAvatar->agents, feet, layer::agents);
    place(*heroAvatar->podium, above, layer::podium);
    root.constants.override(AVATAR_Y_POS, feet.y);

    root.GameAnalytics().log(
        {.event_id = "Start Game Avatar", .area = hero.label + "|" + hero.findCostume(heroSkin)->label});
    // It needs `heroSkin`, so it waits for the first hero and can't be made in the constructor.
    // Later heroes don't repeat it.
    if (!preload_)
        preload_.emplace(root, visit_.data, heroSkin);
}

void PlayField::removeAvatar() {
    // The member is emptied before the old hero is destroyed, so `hasShield` can't reach a dying
    // one.
    if (heroAvatar)
        std::exchange(heroAvatar, nullptr)->destroy();
}

bool PlayField::hasShield() const {
    return heroAvatar && heroAvatar->protection();
}

void PlayField::showZoneLine(ZoneLine look) {
    zoneLineOn_->isVisible = look == ZoneLine::on;
    zoneLineOff_->isVisible = look == ZoneLine::off;
}

void PlayField::moveZoneLine(float y) {
    zoneLineOn_->y = zoneLineOff_->y = y;
}

void PlayField::showBanner(std::string_view animation) {
    brio::Audio& audio = visit_.root.audio;
    audio.sfx(SFX.bannerEnter);
    // On the steps, so a pause also holds back the exit sound.
    visit_.steps.after(1400ms, [&audio] { audio.sfx(SFX.bannerExit); });
    // An empty name gives the two sounds without a picture.
    if (animation.empty())
        return;
    hudBanner->play(animation);
    visit_.scope.to(*hudBanner, {.time = 200ms, .alpha = 1});
}

void PlayField::showAccomplished() {
    showBanner("mission_accomplished");
    visit_.steps.after(250ms, [this] { visit_.root.audio.sfx(SFX.missionComplete); });
}

void PlayField::showBonusFailed() {
    crushed_->play("appear_bonus");
    visit_.scope.to(*crushed_, {.time = 200ms, .alpha = 1});
}

} // namespace game
