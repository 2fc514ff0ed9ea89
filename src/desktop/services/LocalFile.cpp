#include "desktop/services/LocalFile.h"

#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace desktop {

LocalFile::LocalFile(engine::Runtime& runtime, std::string_view name)
    : runtime_(runtime), name_(fmt::format("services/{}.json", name)) {}

void LocalFile::read(const std::function<void(const engine::Json&)>& take) const {
    const auto text = runtime_.files.read(name_, engine::Folder::documents);
    if (!text)
        return;
    try {
        take(engine::parseJson(*text).value());
    } catch (const std::exception&) {
        runtime_.log.write(fmt::format("{}: the file is damaged, and counts as empty", name_));
    }
}

bool LocalFile::write(const engine::Json& content) const {
    const std::error_code error = runtime_.files.write(name_, content.dump(2), engine::Folder::documents);
    if (error)
        runtime_.log.write(fmt::format("{}: the file can't be written: {}", name_, error.message()));
    return !error;
}

} // namespace desktop
