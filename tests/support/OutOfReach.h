#pragma once

#include <filesystem>
#include <fstream>

namespace support {

/// Puts a file in a folder's place, so that nothing can be written in it even by a user who may write anywhere, and
/// the folder back when it ends.
class OutOfReach {
public:
    explicit OutOfReach(std::filesystem::path folder) : folder_(std::move(folder)), away_(folder_.native() + ".away") {
        std::filesystem::rename(folder_, away_);
        std::ofstream{folder_};
    }
    OutOfReach(const OutOfReach&) = delete;
    OutOfReach& operator=(const OutOfReach&) = delete;
    ~OutOfReach() {
        std::filesystem::remove(folder_);
        std::filesystem::rename(away_, folder_);
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path away_;
};

} // namespace support
