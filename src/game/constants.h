#pragma once

#include "brio/Constants.h"
#include "engine/time/Time.h"
#include "game/SFX.h"

namespace brio {
class Root;
}

namespace game {

// Build switches.
inline constexpr bool INTERNAL_BUILD = false;
inline constexpr std::string_view PACKAGE = "com.game.";
inline constexpr bool DESIGN_MODE = false;
inline constexpr bool SYNC_MODE = INTERNAL_BUILD && !DESIGN_MODE;
inline constexpr int VERSION = 1;
inline constexpr bool VERBOSE = false;

// The interface. Lengths are in content units.
inline constexpr float SPRITE_SCALE = 1;
inline constexpr float UI_SCALE = 1.3f;
inline constexpr float UI_SPRITE_SCALE = SPRITE_SCALE * UI_SCALE;
inline constexpr float BUTTON_GRIP = 16;
inline constexpr float SHOP_LISTX = 0.09f;
inline constexpr float SCROLL_SPEED = 1000;

// Prices and rewards, in coins.
inline constexpr int GACHA_COST = 500;
inline constexpr int RESET_STATES_COST = 100;
inline constexpr int WATCH_AD_REWARD = 100;
inline constexpr int STATE_LEVELUP_REWARD = 25;
inline constexpr int STATE_LEVELMAX_REWARD = 50;
inline constexpr int COLLECTION_REWARD = 500;
inline constexpr int CRUSH_RIVAL_REWARD = 1;
inline constexpr int CRUSH_RIVAL_COINS = 1;
inline constexpr int TRIVIA_REWARD = 20;
inline constexpr double BLING_REWARD = 0.07;
inline constexpr int BLING_REWARD_MAX = 20;

// Counts: game overs before coins are offered for an advertisement, ranks of a state, questions of a quiz.
inline constexpr int AD_FOR_COIN_LIMIT = 4;
inline constexpr int TOTAL_LEVELS = 5;
inline constexpr int TRIVIA_TOTAL = 3;

// The field. Numbers up to 1 are fractions of the screen's height; gravity is in metres a second squared.
inline constexpr float SCENE_GRAVITY = 64;
inline constexpr float BORDER_SIZE = 20;
inline constexpr float GROUND_SIZE = 0.04f;
inline constexpr float GROUND_OFFSET = 0;
inline constexpr float POINT_POSITION = 0.44f;

// The hero and the rivals. Their sensor spans this part of their height.
inline constexpr float AVATAR_SCALE = 0.7f;
inline constexpr float AVATAR_MIN = 0.05f;
inline constexpr float AVATAR_MAX = 1;

// The hitter, and what it knocks away. Speeds are in content units a second, angles in degrees either way.
inline constexpr float HITTER_MIN = 0;
inline constexpr float HITTER_MAX = 1;
inline constexpr float HITTER_SPEED = 1500;
inline constexpr engine::Duration HITTER_ACTIVE{200};
inline constexpr engine::Duration HITTER_TIMER{100};
inline constexpr float HITTER_ALPHA = 0.25f;
inline constexpr engine::Duration HITTER_PAUSE{0};
inline constexpr int HITTER_ANGLE = 60;
inline constexpr int COIN_ANGLE = 40;
inline constexpr float BOUNCE_SPEED = 100;
inline constexpr float ESCAPE_GRAVITY = 200;
inline constexpr float ESCAPE_SPEED = 400;
inline constexpr engine::Duration ESCAPE_DELAY{0};
inline constexpr engine::Duration ESCAPE_SCALE_TIME{200};
inline constexpr int MAX_POINTS = 500;

// Power-ups and chests.
inline constexpr engine::Duration POWERUP_TIME{10000};
inline constexpr float POWERUP_SHRINK = 0.5f;
inline constexpr double CHEST_CHANCE = 0.016;
inline constexpr int CHEST_LIMIT = 2;

// Overridden by the play scene, and read as `root.constants[ZONE_Y]`.
inline constexpr brio::Tunable SPEED_MULTIPLIER{"SPEED_MULTIPLIER", 1};
inline constexpr brio::Tunable OBJECT_MIN_SPEED{"OBJECT_MIN_SPEED", 0};
inline constexpr brio::Tunable SWEETSPOT_MIN{"SWEETSPOT_MIN", 0.58};
inline constexpr brio::Tunable SWEETSPOT_MAX{"SWEETSPOT_MAX", 1};
inline constexpr brio::Tunable ZONE_Y{"ZONE_Y", 0};
inline constexpr brio::Tunable AVATAR_Y_POS{"AVATAR_Y_POS", 500};

// The keys of the font records.
inline constexpr std::string_view helveticaCondensed = "helveticaCondensed";
inline constexpr std::string_view cartonSix = "cartonSix";
inline constexpr std::string_view film = "film";

/// Writes all of these, and the sounds, into the constants table, for whatever looks them up by name.
void loadConstants(brio::Root& root);

} // namespace game
