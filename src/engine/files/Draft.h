#pragma once

#include "engine/files/Descriptor.h"

#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

/// A file's new content, written beside it under another name until `commit` puts it in its place. Until then the old
/// content stays whole, whenever the program or the power stops. A draft that fails, or is never committed,
/// is deleted.
class Draft {
public:
    Draft(std::filesystem::path target, std::filesystem::path draft)
        : target_(std::move(target)), draft_(std::move(draft)) {}
    Draft(Draft&& other) noexcept
        : target_(std::move(other.target_)), draft_(std::move(other.draft_)), file_(std::move(other.file_)),
          written_(std::exchange(other.written_, false)) {}
    Draft& operator=(Draft&&) = delete;
    ~Draft();

    /// Makes the folders on the way. What is written then waits in the system's memory.
    [[nodiscard]] std::error_code write(std::string_view content);
    /// Flushes the content to the disk and renames it. This is what takes the disk's time.
    [[nodiscard]] std::error_code commit();

    const std::filesystem::path& target() const { return target_; }

private:
    void discard();

    std::filesystem::path target_;
    std::filesystem::path draft_;
    Descriptor file_;
    /// The draft is on the disk, and not yet renamed.
    bool written_ = false;
};

} // namespace engine
