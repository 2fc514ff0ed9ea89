/*
 * Turns analytics calls into JSON objects, one line each, and appends them to a local file.
 * `start`, `setUserId` and `send` all go through `record`, which stamps the time and adds the line
 * to `waiting_`. That buffer is flushed at once unless the properties ask to wait for a user id
 * that hasn't come yet.
 */
#include "desktop/services/AnalyticsFile.h"

#include "engine/Runtime.h"
#include "engine/files/Descriptor.h"
#include "engine/time/Date.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <tuple>

namespace desktop {

namespace fs = std::filesystem;
using engine::Json;

void AnalyticsFile::start(const engine::AnalyticsConfig& config) {
    Json entry{{"category", "start"}, {"build", config.build_name}};
    if (properties_.submitSystemInfo)
        entry.update({{"platform", runtime_.facts.platformName}, {"model", runtime_.facts.model}});
    record(std::move(entry));
}

void AnalyticsFile::setUserId(const std::string& id) {
    // Stored before recording, so that this very event releases the lines held back for it.
    userId_ = id;
    record({{"category", "user"}, {"id", id}});
}

void AnalyticsFile::send(const engine::AnalyticsEvent& event) {
    Json entry{{"category", event.sale ? "business" : "design"}, {"event_id", event.event_id}};
    if (!event.area.empty())
        entry["area"] = event.area;
    if (event.value)
        entry["value"] = *event.value;
    if (const auto& sale = event.sale)
        entry.update({{"itemId", sale->itemId}, {"currency", sale->currency}, {"amount", sale->amount}});
    record(std::move(entry));
}

void AnalyticsFile::record(Json entry) {
    entry["time"] = engine::formatDate(runtime_.clock.now());
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (properties_.isDebug)
        runtime_.log.write(line);
    // Bounds the memory used if no user id ever comes; later lines are dropped.
    if (waiting_.size() < largestFile)
        waiting_ += line + '\n';
    if (!properties_.waitForCustomUserID || !userId_.empty())
        flush();
}

void AnalyticsFile::flush() {
    // Events aren't worth a wait for the disk, nor a word when they are lost.
    const std::string lines = std::exchange(waiting_, {});
    const auto file = runtime_.files.path("services/analytics.jsonl", engine::Folder::documents);
    if (!file)
        return;
    std::error_code error;
    fs::create_directories(file->parent_path(), error);
    // A link or anything else that is no file of ours is set aside like a full one, and nothing is written through it.
    const fs::file_status status = fs::symlink_status(*file, error);
    // The limit is 262144 bytes: a file of 262000 that is to take 200 more is set aside first.
    const bool isFull = fs::is_regular_file(status) && fs::file_size(*file, error) + lines.size() > largestFile;
    if (isFull || (fs::exists(status) && !fs::is_regular_file(status))) {
        fs::rename(*file, fs::path(*file).replace_extension(".old.jsonl"), error);
        if (error)
            return;
    }
    // O_NONBLOCK keeps a pipe that nobody reads from hanging the game, and O_NOFOLLOW refuses a
    // link put there since the check above.
    const engine::Descriptor output(*file, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (output.regularFileSize())
        std::ignore = output.write(lines);
}

} // namespace desktop
