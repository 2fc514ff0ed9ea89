/*
 * Copies compile-time constants into the root's table, so that code can find them by name at run
 * time. `constantOf` turns a C++ value into a form the table stores, the `NAMED` macro pairs it
 * with its own identifier as the key, and `loadConstants` writes the pairs one by one. Tunables
 * bring their own key and starting value, and the sounds go in last as a pointer.
 */
#include "game/constants.h"

#include "brio/Root.h"

namespace game {

namespace {

// Picks the stored form from the value's type at compile time. `bool` needs its own branch, or
// `false` would reach the last one and be stored as 0. A duration becomes a bare count, 10000 for
// `POWERUP_TIME`. The last branch widens: `GACHA_COST` becomes 500.0, and `UI_SCALE`, a float,
// about 1.29999995, which doesn't equal the double 1.3.
template <class T>
brio::Constant constantOf(T value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_same_v<T, std::string_view>)
        return std::string(value);
    else if constexpr (std::is_same_v<T, engine::Duration>)
        return value.count();
    else
        return static_cast<double>(value);
}

} // namespace

void loadConstants(brio::Root& root) {
// The list is kept by hand: a constant added to the header reaches the table only once it is named
// here. `std::pair` decays the key to `const char*`, which gives all entries one type, as a braced
// list in a range `for` requires.
#define NAMED(constant) std::pair(#constant, constantOf(constant))
    for (const auto& [key, value] : {NAMED(INTERNAL_BUILD),
                                     NAMED(PACKAGE),
                                     NAMED(DESIGN_MODE),
                                     NAMED(SYNC_MODE),
                                     NAMED(VERSION),
                                     NAMED(VERBOSE),
                                     NAMED(SPRITE_SCALE),
                                     NAMED(UI_SCALE),
                                     NAMED(UI_SPRITE_SCALE),
                                     NAMED(BUTTON_GRIP),
                                     NAMED(SHOP_LISTX),
                                     NAMED(SCROLL_SPEED),
                                     NAMED(GACHA_COST),
                                     NAMED(RESET_STATES_COST),
                                     NAMED(WATCH_AD_REWARD),
                                     NAMED(STATE_LEVELUP_REWARD),
                                     NAMED(STATE_LEVELMAX_REWARD),
                                     NAMED(COLLECTION_REWARD),
                                     NAMED(CRUSH_RIVAL_REWARD),
                                     NAMED(CRUSH_RIVAL_COINS),
                                     NAMED(TRIVIA_REWARD),
                                     NAMED(BLING_REWARD),
                                     NAMED(BLING_REWARD_MAX),
                                     NAMED(AD_FOR_COIN_LIMIT),
                                     NAMED(TOTAL_LEVELS),
                                     NAMED(TRIVIA_TOTAL),
                                     NAMED(SCENE_GRAVITY),
                                     NAMED(BORDER_SIZE),
                                     NAMED(GROUND_SIZE),
                                     NAMED(GROUND_OFFSET),
                                     NAMED(POINT_POSITION),
                                     NAMED(AVATAR_SCALE),
                                     NAMED(AVATAR_MIN),
                                     NAMED(AVATAR_MAX),
                                     NAMED(HITTER_MIN),
                                     NAMED(HITTER_MAX),
                                     NAMED(HITTER_SPEED),
                                     NAMED(HITTER_ACTIVE),
                                     NAMED(HITTER_TIMER),
                                     NAMED(HITTER_ALPHA),
                                     NAMED(HITTER_PAUSE),
                                     NAMED(HITTER_ANGLE),
                                     NAMED(COIN_ANGLE),
                                     NAMED(BOUNCE_SPEED),
                                     NAMED(ESCAPE_GRAVITY),
                                     NAMED(ESCAPE_SPEED),
                                     NAMED(ESCAPE_DELAY),
                                     NAMED(ESCAPE_SCALE_TIME),
                                     NAMED(MAX_POINTS),
                                     NAMED(POWERUP_TIME),
                                     NAMED(POWERUP_SHRINK),
                                     NAMED(CHEST_CHANCE),
                                     NAMED(CHEST_LIMIT)})
        root.constants.write(key, value);
#undef NAMED
    // These are starting values, such as 0.58 under `SWEETSPOT_MIN`. The play scene overrides
    // them, so the current value is the one in the table and not `initial`.
    for (const brio::Tunable& tunable :
         {SPEED_MULTIPLIER, OBJECT_MIN_SPEED, SWEETSPOT_MIN, SWEETSPOT_MAX, ZONE_Y, AVATAR_Y_POS})
        root.constants.write(tunable.key, tunable.initial);
    // Stores the address and not a copy, which stays valid because `SFX` has static storage.
    root.constants.write("SFX", brio::Table{&SFX});
}

} // namespace game
