/*
 * Matches each debris image with the sound file for its landing, and proves the match complete
 * while loading. Keys in the data name sounds and are resolved to paths here, so an unknown key or
 * an image without a sound throws at once instead of surfacing in play.
 */
#include "game/data/DropSounds.h"

#include "game/SFX.h"
#include "game/data/ObjectData.h"

namespace game {

namespace {

/// The file of the member of `SFX` with that name. All but five are named like their files.
std::optional<std::string_view> findSound(const std::string& key) {
    using Renamed = std::pair<std::string_view, std::string_view>;
    for (const auto& [name, path] :
         {Renamed{"selectButton", SFX.selectButton}, Renamed{"toggleButton", SFX.toggleButton},
          Renamed{"disabledButton", SFX.disabledButton}, Renamed{"pauseButton", SFX.pauseButton},
          Renamed{"lowPayout", SFX.lowPayout}})
        if (name == key)
            return path;
    // The dot closes the name: "thud" finds "sfx/thud.mp3" but not "sfx/thudBig.mp3".
    for (const std::string_view path : allSounds())
        if (path.starts_with("sfx/" + key + "."))
            return path;
    return std::nullopt;
}

} // namespace

DropSounds DropSounds::read(const Field& file, const ObjectData& objects) {
    const Field table = file["CrushSFX"];
    DropSounds sounds;
    for (const auto& [image, key] : table.members()) {
        const auto path = findSound(key.text());
        key.require(path.has_value(), "names no sound");
        sounds.CrushSFX[image] = *path;
    }
    // Goes through the debris rather than the table, since only this way an image that the table
    // leaves out is noticed.
    for (const auto& [name, record] : objects.debris)
        for (const DebrisImage& image : record.image)
            table.require(sounds.CrushSFX.contains(image.file), "has no sound for " + image.file);
    return sounds;
}

} // namespace game
