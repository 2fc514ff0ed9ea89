#include "engine/files/Draft.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

Draft::~Draft() {
    discard();
}

void Draft::discard() {
    if (std::exchange(written_, false))
        ::unlink(draft_.c_str());
}

std::error_code Draft::write(std::string_view content) {
    std::error_code error;
    fs::create_directories(target_.has_parent_path() ? target_.parent_path() : ".", error);
    if (error)
        return error;
    // A FIFO in the draft's place would wait for a reader.
    file_ = Descriptor(draft_, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK);
    if (!file_.isOpen())
        return lastError();
    written_ = true;
    const std::error_code failure = file_.write(content);
    if (failure)
        discard();
    return failure;
}

std::error_code Draft::commit() {
    std::error_code error;
    if (::fsync(file_.number()) != 0)
        error = lastError();
    else
        fs::rename(draft_, target_, error);
    if (error) {
        discard();
        return error;
    }
    written_ = false;
    // The new name is only safe once the folder has been flushed too.
    if (const Descriptor folder(target_.has_parent_path() ? target_.parent_path() : ".", O_RDONLY | O_DIRECTORY);
        folder.isOpen())
        ::fsync(folder.number());
    return {};
}

} // namespace engine
