#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small generator (SplitMix64) that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// From 0 up to, but never, 1.
    double real() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double real(double low, double high) { return low + (high - low) * real(); }

    /// Both ends included. An empty range gives `low`.
    int between(int low, int high) {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

} // namespace engine
