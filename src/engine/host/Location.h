#pragma once

#include <functional>
#include <string>

namespace engine {

struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    /// Not empty when there is no position.
    std::string error;
};

struct Address {
    std::string city;
    std::string region;
};

/// Where the device is. Each question is answered at most once, and perhaps never.
class Location {
public:
    virtual ~Location() = default;

    virtual void requestFix(std::function<void(const LocationFix&)> onFix) = 0;
    virtual void nearestAddress(const LocationFix& fix, std::function<void(const Address&)> onAddress) = 0;
};

} // namespace engine
