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

    /// Hands the content to `take`, if there is any. Content that makes it throw is reported and passed over.
    void read(const std::function<void(const engine::Json&)>& take) const;
    /// A failure is reported, and leaves the file as it was.
    bool write(const engine::Json& content) const;

private:
    void report(std::string_view name, const std::error_code& error) const;
    /// The writer is shared, and so are its failures.
    void reportLate(const std::vector<engine::BackgroundWriter::Failure>& failures) const;

    engine::Runtime& runtime_;
    engine::BackgroundWriter& writer_;
    std::string name_;
};

} // namespace desktop
