#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct PermissionRequest {
    enum class Urgency { low, normal };

    /// Android's own names, such as "android.permission.ACCESS_FINE_LOCATION".
    std::vector<std::string> permissions;
    Urgency urgency = Urgency::normal;
    std::string rationaleTitle;
    std::string rationaleText;
};

/// Android's runtime permissions.
class Permissions {
public:
    virtual ~Permissions() = default;

    /// The groups that the app holds, such as "Storage" and "Location".
    virtual std::vector<std::string> granted() const = 0;
    /// Completes whether the player agrees or not.
    virtual void request(const PermissionRequest& request, std::function<void()> onComplete) = 0;
};

} // namespace engine
