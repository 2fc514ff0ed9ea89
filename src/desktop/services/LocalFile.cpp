#include "desktop/services/LocalFile.h"

#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace desktop {

LocalFile::LocalFile(engine::Runtime& runtime, engine::BackgroundWriter& writer, std::string_view name)
    : runtime_(runtime), writer_(writer), name_(fmt::format("services/{}.json", name)) {}

void LocalFile::read(const std::function<void(const engine::Json&)>& take) const {
    reportLate(writer_.settle());
    const auto text = runtime_.files.readStored(name_);
    if (!text && !runtime_.files.exists(name_, engine::Folder::documents))
        return;
    try {
        take(engine::parseJson(text.value()).value());
    } catch (const std::exception&) {
        runtime_.log.write(fmt::format("{}: the file is damaged, and counts as empty", name_));
    }
}

bool LocalFile::write(const engine::Json& content) const {
    reportLate(writer_.takeFailures());
    const auto file = runtime_.files.path(name_, engine::Folder::documents);
    const std::error_code error =
        file ? writer_.write(*file, content.dump(2)) : std::make_error_code(std::errc::invalid_argument);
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
