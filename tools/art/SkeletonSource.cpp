/*
 * Tells skeletons from other JSON files and finds what they draw from: the folder of a sheet, or
 * single SVG files beside them.
 */
#include "art/SkeletonSource.h"

#include "art/Drawing.h"
#include "art/SheetSource.h"

#include <nlohmann/json.hpp>

namespace art {

bool isWardrobe(const Path& folder) {
    return folder.filename() == "hero" && folder.parent_path().filename() == "spine";
}

// The text is searched, not parsed, so a file with broken JSON still passes as a skeleton if it
// holds the word in quotes.
bool isSkeleton(const Path& file) {
    return file.extension() == ".json" && readFile(file).find("\"bones\"") != std::string::npos;
}

std::optional<Path> sheetFolderOf(const Path& skeleton) {
    // A folder named like the skeleton wins over one that lists it.
    if (const Path namesake = Path(skeleton).replace_extension(); SheetSource::isAt(namesake))
        return namesake;
    for (const auto& entry : std::filesystem::directory_iterator(skeleton.parent_path())) {
        if (!entry.is_directory() || !SheetSource::isAt(entry))
            continue;
        // A broken sheet.json is reported with its own sheet, and mustn't stand in the way of the others.
        const Json sheet = Json::parse(readFile(entry.path() / "sheet.json"), nullptr, false);
        // `contains` is false for JSON that failed to parse, so such a sheet just doesn't match.
        if (sheet.contains("skeletons") &&
            std::count(sheet["skeletons"].begin(), sheet["skeletons"].end(), skeleton.stem().string()) > 0)
            return entry.path();
    }
    return std::nullopt;
}

Frames singleImagesFor(const Path& skeleton, const std::set<std::string>& names) {
    Frames frames;
    for (const std::string& name : names)
        if (const Path file = skeleton.parent_path() / (name + ".svg"); std::filesystem::exists(file))
            frames.push_back({name, Drawing(file).render()});
    return frames;
}

} // namespace art
