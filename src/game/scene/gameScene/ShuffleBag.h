#pragma once

#include "engine/Random.h"

#include <optional>
#include <span>
#include <vector>

namespace game {

/// Takes one element, drawn at random, out of a list that is not empty.
template <class T>
T takeAtRandom(std::vector<T>& list, engine::Random& random) {
    const auto position = list.begin() + random.between(0, static_cast<int>(list.size()) - 1);
    T taken = *position;
    list.erase(position);
    return taken;
}

/// Deals each of its choices once before it deals any again.
template <class T>
class ShuffleBag {
public:
    /// At least two.
    explicit ShuffleBag(std::vector<T> choices) : choices_(std::move(choices)) {}

    /// The next draw refills the bag.
    bool isEmpty() const { return left_.empty(); }

    /// The first draw after a refill is never `current`.
    T draw(engine::Random& random, const std::optional<T>& current) {
        if (!isEmpty())
            return takeAtRandom(left_, random);
        left_ = choices_;
        const bool heldBack = current && std::erase(left_, *current) > 0;
        const T drawn = takeAtRandom(left_, random);
        if (heldBack)
            left_.push_back(*current);
        return drawn;
    }

private:
    std::vector<T> choices_;
    std::vector<T> left_;
};

} // namespace game
