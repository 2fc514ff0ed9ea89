#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons{"OK"};
};

/// The device's own dialogs. While one shows, the game runs on but gets no touches.
class Dialogs {
public:
    /// Gets the index of the pressed button, from 0, or nothing when the alert was dismissed without one.
    using Reply = std::function<void(std::optional<int> button)>;

    virtual ~Dialogs() = default;

    virtual void showAlert(const Alert& alert, Reply onReply = {}) = 0;
    /// One switch for all callers; it doesn't count them.
    virtual void setActivityIndicator(bool shown) = 0;
};

} // namespace engine
