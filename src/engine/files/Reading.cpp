/*
 * Opens and reads files under a rule that limits their size and says whether links are followed.
 * Refusals have error codes of their own beside the system's, with messages fit for a log.
 */
#include "engine/files/Reading.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int error) const override {
        switch (static_cast<FileError>(error)) {
        case FileError::notARegularFile:
            return "it isn't a regular file";
        case FileError::aLink:
            return "it is a link, which the game doesn't follow in its own folder";
        case FileError::tooLarge:
            return "it is larger than any file that the game reads";
        }
        return "unknown";
    }
};

} // namespace

std::error_code make_error_code(FileError error) {
    // Error codes refer to their category and compare it by address, so there must be just one,
    // and it must outlive them.
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

Descriptor openToRead(const fs::path& path, const Reading& rule, std::error_code& error) {
    // A FIFO would wait for a writer.
    Descriptor opened(path, O_RDONLY | O_NONBLOCK | (rule.followsLinks ? 0 : O_NOFOLLOW));
    error.clear();
    // `errno` must be read before another system call can change it. When links are followed,
    // ELOOP means that they run in a circle, so the system's own error is kept.
    if (!opened.isOpen())
        error = errno == ELOOP && !rule.followsLinks ? make_error_code(FileError::aLink) : lastError();
    else if (const auto size = opened.regularFileSize(); !size)
        error = FileError::notARegularFile;
    else if (*size > rule.limit)
        error = FileError::tooLarge;
    return error ? Descriptor() : std::move(opened);
}

FileContent readFile(const fs::path& path, const Reading& rule) {
    FileContent content;
    const Descriptor file = openToRead(path, rule, content.error);
    if (content.error)
        return content;
    std::string& text = content.emplace();
    char buffer[65536];
    // The limit is checked again because the file may grow after it was opened; a text of exactly
    // the limit passes. An interrupted read sets no error and goes round again.
    for (;;) {
        const ssize_t count = ::read(file.number(), buffer, sizeof buffer);
        if (count == 0)
            return content;
        if (count > 0 && text.size() + static_cast<std::size_t>(count) > rule.limit)
            content.error = FileError::tooLarge;
        else if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            content.error = lastError();
        if (content.error) {
            // Drops what was read so far, so that an error never comes with part of a text.
            content.reset();
            return content;
        }
    }
}

} // namespace engine
