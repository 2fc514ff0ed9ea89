#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {

/// The error that the last call of the system's left.
inline std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// An open file of the system's, closed with this.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const std::filesystem::path& path, int flags);
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor();

    bool isOpen() const { return number_ >= 0; }
    int number() const { return number_; }
    /// Hands the file over to whoever closes it next.
    int release() { return std::exchange(number_, -1); }

    /// Nothing unless this is a regular file. Asked of the open file, so that nothing can take its place meanwhile.
    std::optional<std::size_t> regularFileSize() const;
    /// All of it, or the error that stopped it.
    [[nodiscard]] std::error_code write(std::string_view content) const;

private:
    int number_ = -1;
};

} // namespace engine
