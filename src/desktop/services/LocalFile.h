#pragma once

#include "engine/files/BackgroundWriter.h"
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
    /// The writer flushes the file to the disk in the background.
    LocalFile(engine::Runtime& runtime, engine::BackgroundWriter& writer, std::string_view name);

    /// Hands the content to `take`, if there is any. A file that can't be read or makes it throw is reported and set
    /// aside, as the saves are. One that isn't read for want of the right is kept, and no write replaces it.
    void read(const std::function<void(const engine::Json&)>& take);
    /// A failure is reported, and leaves the file as it was.
    bool write(const engine::Json& content) const;

private:
    void report(std::string_view name, const std::error_code& error) const;
    /// The writer is shared, and so are its failures.
    void reportLate(const std::vector<engine::BackgroundWriter::Failure>& failures) const;

    engine::Runtime& runtime_;
    engine::BackgroundWriter& writer_;
    std::string name_;
    bool isUntouchable_ = false;
};

} // namespace desktop
