#pragma once

#include "engine/files/Files.h"
#include "support/TempFolder.h"

namespace support {

/// A resource folder that a test fills itself. It starts with the game's settings and fonts.
class TempResources : public TempFolder {
public:
    TempResources() {
        for (const char* name : {"settings.json", "fonts"})
            std::filesystem::create_symlink(std::filesystem::path(HAVOC_RESOURCES) / name, path() / name);
    }

    void write(std::string_view name, std::string_view content) const {
        if (const auto error = engine::writeFile(path() / name, content))
            throw std::system_error(error);
    }
};

} // namespace support
