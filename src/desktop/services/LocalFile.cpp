/*
 * Keeps one JSON document under the services folder and reports whatever goes wrong with it in the
 * log. Reading decides whether later writes may replace the file, and writing obeys that through a
 * shared flag. The disk work of a write goes through a shared writer, whose failures from earlier
 * writes are collected and logged at the next read or write.
 */
#include "desktop/services/LocalFile.h"

#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace desktop {

LocalFile::LocalFile(engine::Runtime& runtime, engine::BackgroundWriter& writer, std::string_view name)
    : runtime_(runtime), writer_(writer), name_(fmt::format("services/{}.json", name)) {}

void LocalFile::read(const std::function<void(const engine::Json&)>& take) {
    reportLate(writer_.settle());
    if (!runtime_.files.exists(name_, engine::Folder::documents))
        return;
    const auto text = runtime_.files.read(name_, engine::Folder::documents);
    if (text.error == std::errc::permission_denied) {
        // It holds what a run with other rights kept, say, so nothing replaces it.
        runtime_.log.write(fmt::format("{} can't be read, and is left as it is: {}", name_, text.error.message()));
        // Returning here skips the setting aside below, so the file keeps its place and its name.
        isUntouchable_ = true;
        return;
    }
    // The callback runs inside the try as well, so JSON that parses but lacks an expected key also
    // counts as damaged.
    try {
        if (text)
            return take(engine::parseJson(*text).value());
        runtime_.log.write(fmt::format("{} can't be read, and counts as empty: {}", name_, text.error.message()));
    } catch (const std::exception&) {
        runtime_.log.write(fmt::format("{}: the file is damaged, and counts as empty", name_));
    }
    const auto [isMoved, line] = runtime_.files.setAside(name_);
    // Once the old file is out of the way, writes may create a new one. If it couldn't be moved,
    // they are refused.
    isUntouchable_ = !isMoved;
    runtime_.log.write(line);
}

bool LocalFile::write(const engine::Json& content) const {
    reportLate(writer_.takeFailures());
    const auto file = runtime_.files.path(name_, engine::Folder::documents);
    // The refusal lasts only while the file exists: when it has been removed, there is nothing
    // left to protect and writing works again.
    const std::error_code error = isUntouchable_ && runtime_.files.exists(name_, engine::Folder::documents)
                                      ? std::make_error_code(std::errc::permission_denied)
                                  : file ? writer_.write(*file, content.dump(2))
                                         : std::make_error_code(std::errc::invalid_argument);
    if (error)
        report(name_, error);
    return !error;
}

void LocalFile::report(std::string_view name, const std::error_code& error) const {
    runtime_.log.write(fmt::format("{}: the file can't be written: {}", name, error.message()));
}

void LocalFile::reportLate(const std::vector<engine::BackgroundWriter::Failure>& failures) const {
    for (const auto& [file, error] : failures)
        report(fmt::format("services/{}", file.filename().native()), error);
}

} // namespace desktop
