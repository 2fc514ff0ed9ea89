#pragma once

#include "engine/host/Photos.h"

#include <filesystem>

namespace engine {
class Runtime;
}

namespace desktop {

class Overlay;

/// The photo library is a "Hustings Havoc" folder, in which no file is ever replaced.
class PhotoFolder : public engine::Photos {
public:
    /// The folder lies in the user's pictures folder, or else in the documents folder.
    PhotoFolder(engine::Runtime& runtime, Overlay& overlay, bool inUserPictures);

    bool save(const std::string& name) override;

private:
    std::error_code copy(const std::string& name) const;

    engine::Runtime& runtime_;
    Overlay& overlay_;
    std::filesystem::path folder_;
    bool isInDataFolder_ = true;
};

} // namespace desktop
