/*
 * Gives each kind of body a category bit and a mask of the kinds it may touch. Each pairing stands
 * in the masks of both partners, so a change to one filter needs the same change in the other.
 */
#pragma once

#include "engine/physics/Fixture.h"

/// Which bodies of the play field can touch. A body without a filter counts as ground.
namespace tidemark::collisions {

namespace category {
// Separate bits, so that a mask can combine them with `|`.
enum : std::uint16_t { ground = 1, avatar = 2, debris = 4, chest = 8, coin = 16, border = 32 };
}

using Filter = engine::CollisionFilter;

inline constexpr Filter ground{category::ground,
                               category::avatar | category::debris | category::chest | category::coin};
inline constexpr Filter avatar{category::avatar, category::ground | category::debris | category::border};
inline constexpr Filter debris{category::debris, category::ground | category::avatar};
// The only kind that also touches its own.
inline constexpr Filter chest{category::chest, category::ground | category::chest | category::border};
inline constexpr Filter coin{category::coin, category::ground | category::border};
inline constexpr Filter border{category::border,
                               category::ground | category::avatar | category::chest | category::coin};

} // namespace tidemark::collisions
