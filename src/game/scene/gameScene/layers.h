#pragma once

/// The `z` of what the play scene inserts. The layout and the popups bring their own.
namespace game::layer {

inline constexpr float background = 1;
inline constexpr float hitter = 2;
inline constexpr float bonusTarget = 3;
inline constexpr float debris = 5, shine = 5;
inline constexpr float powerUp = 6, agents = 6, impact = 6;
inline constexpr float hero = 7, pie = 7, bonusArrow = 7;
inline constexpr float chest = 8;
inline constexpr float coin = 9, podium = 9;
inline constexpr float zoneLine = 10, trap = 10;
inline constexpr float missionBanner = 11;
inline constexpr float hitEffect = 15;
inline constexpr float flash = 20;
inline constexpr float headline = 21;

} // namespace game::layer
