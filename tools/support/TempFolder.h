/*
 * Creates a uniquely named folder under the system's temporary directory and ties its life to one
 * object. Copying is ruled out, since the first copy destroyed would delete the folder under the
 * other.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace support {

/// An empty folder of its own, deleted with all in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "havoc-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a buffer that it can change.
        if (!mkdtemp(name.data()))
            throw std::runtime_error("No temporary folder could be made");
        path_ = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code remove_all reports a failed deletion instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace support
