/*
 * Writes one picture file in the temporary folder, from a drawn object or from a resource, and
 * passes that file's name to the photo library or the mail composer. Both writers end in
 * `afterWriting`, which prints an error or, on Android, goes on to save the picture to the
 * library. Saving and mailing do not write the picture, so a writer has to run before them.
 */
#include "game/utils/sharePicture.h"

#include "engine/host/Mail.h"
#include "engine/host/Photos.h"
#include "engine/host/Services.h"
#include "plugins/GameAnalytics/GameAnalytics.h"

#include <fmt/core.h>

namespace game {

namespace {

void afterWriting(Root& root, std::error_code error) {
    if (error)
        root.print("The share picture could not be written: " + error.message());
    else if (root.platform.android)
        saveSharePicture(root);
}

} // namespace

void writeSharePicture(Root& root, DisplayObject& object) {
    afterWriting(root, root.runtime.display.save(object, sharePictureFile, engine::Folder::temporary));
}

void writeSharePicture(Root& root, std::string_view resource) {
    const engine::Files& files = root.runtime.files;
    const auto picture = files.read(resource);
    // A resource that cannot be read becomes an error code, so it is reported on the same path as
    // a failed write.
    afterWriting(root, picture ? files.write(sharePictureFile, *picture, engine::Folder::temporary)
                               : std::make_error_code(std::errc::no_such_file_or_directory));
}

void saveSharePicture(Root& root) {
    root.services.photos.save(std::string(sharePictureFile));
}

void mailSharePicture(Root& root, std::string_view opening) {
    root.services.mail.compose(
        {.subject = "Check this out...",
         .body = fmt::format("{} Download it for free on iOS & Android. {}", opening, shortDownloadLink(root)),
         .attachment = std::string(sharePictureFile)});
    logShare(root, "email");
}

void mailScore(Root& root, int score) {
    mailSharePicture(root, fmt::format("Try and beat my score: {}.", score));
}

std::string downloadLink(const Root& root) {
    return root.runtime.settings["share.downloadLink"];
}

std::string shortDownloadLink(const Root& root) {
    constexpr std::string_view schemeEnd = "://";
    const std::string link = downloadLink(root);
    const auto found = link.find(schemeEnd);
    return found == std::string::npos ? link : link.substr(found + schemeEnd.size());
}

void logShare(Root& root, std::string_view area) {
    root.GameAnalytics().log({.event_id = "Share", .area = std::string(area)});
}

} // namespace game
