#pragma once

#include "engine/files/Json.h"

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace desktop {

/// The JSON file in which a local service keeps what a real one would keep on its servers.
class LocalFile {
public:
    LocalFile(engine::Runtime& runtime, std::string_view name);

    /// Hands the content to `take`, if there is any. Content that makes it throw is reported and passed over.
    void read(const std::function<void(const engine::Json&)>& take) const;
    /// A failure is reported, and leaves the file as it was.
    bool write(const engine::Json& content) const;

private:
    engine::Runtime& runtime_;
    std::string name_;
};

} // namespace desktop
