#pragma once

#include <string>

namespace engine {

/// An app's identifiers in the stores. The device uses the one for its own store.
struct StoreIds {
    std::string iosAppId;
    std::string androidPackage;
};

/// Hands the player over to the browser or to another app.
class Links {
public:
    virtual ~Links() = default;

    /// False when nothing on the device opens such a link.
    virtual bool open(const std::string& url) = 0;
    virtual bool openStorePage(const StoreIds& app) = 0;
};

} // namespace engine
