#pragma once

#include "engine/time/Time.h"

#include <string_view>

namespace brio {

/// The payload of a message that carries nothing.
struct Nothing {};

struct PhaseName {
    /// A namespace's, such as "game_event", or a plain message's own.
    std::string_view name;
    /// Empty for a plain message.
    std::string_view phase;

    friend constexpr bool operator==(const PhaseName&, const PhaseName&) = default;
};

/// One kind of news in a namespace, and what it carries. A namespace is a struct of nothing but phases, with a
/// static `name`: see `DATA`.
template <class Payload = Nothing>
struct Phase : PhaseName {};

/// News outside any namespace, such as a popup's answer: `constexpr Message<Pressed> quitButton{"quitButton"}`.
template <class Payload = Nothing>
using Message = Phase<Payload>;

/// A message as it is delivered.
struct Record : PhaseName {
    engine::Duration time{};
    /// On the game's "resume" only: the time since its "pause".
    engine::Duration deltaTime{};
    const void* payload = nullptr;

    bool is(const PhaseName& other) const { return *this == other; }

    /// The payload, when the record is of that phase.
    template <class Payload>
    const Payload* as(const Phase<Payload>& other) const {
        return is(other) ? static_cast<const Payload*>(payload) : nullptr;
    }
};

} // namespace brio
