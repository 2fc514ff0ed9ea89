#pragma once

#include <functional>
#include <string>

namespace engine {

struct SharePost {
    /// "twitter" or "facebook".
    std::string service;
    std::string message;
    /// The name of a PNG file in the temporary folder.
    std::string image;
};

/// The social share sheet.
class Share {
public:
    virtual ~Share() = default;

    virtual bool isAvailable(const std::string& service) const = 0;
    virtual void show(const SharePost& post, std::function<void(bool sent)> onClosed) = 0;
};

} // namespace engine
