#include "engine/files/Descriptor.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

Descriptor::~Descriptor() {
    if (isOpen())
        ::close(number_);
}

} // namespace engine
