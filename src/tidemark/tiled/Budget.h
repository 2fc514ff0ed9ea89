#pragma once

#include <stdexcept>

namespace tidemark::tiled {

/// A small file can ask for any amount of memory, so each load may build only so much.
class Budget {
public:
    /// A plain tile costs 1. Throws once all is spent.
    void spend(double cost) {
        if ((left_ -= cost) < 0)
            throw std::runtime_error("the map is too large");
    }

private:
    double left_ = 1'000'000;
};

} // namespace tidemark::tiled
