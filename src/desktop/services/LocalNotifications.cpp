/*
 * Holds a list of alerts with their due times, mirrors it in a file, and checks it once a second
 * against the runtime's clock. An alert leaves the list when it is shown or cancelled, and each
 * change to the list is saved. What was still ahead at the last run is taken up again at the next
 * start.
 */
#include "desktop/services/LocalNotifications.h"

#include "desktop/services/overlay/Overlay.h"
#include "engine/Runtime.h"
#include "engine/time/Date.h"

#include <nlohmann/json.hpp>

namespace desktop {

using namespace std::chrono_literals;
using engine::Json;

LocalNotifications::LocalNotifications(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer)
    : clock_(runtime.clock), overlay_(overlay), file_(runtime, writer, "notifications"), scope_(runtime.scheduler) {
    file_.read([this](const Json& saved) { load(saved); });
    scope_.every(1s, [this] { showDue(); });
}

std::string LocalNotifications::schedule(std::chrono::seconds delay, const std::string& alert) {
    // The counter is saved with the list, so an id isn't given out again after a restart, and an
    // old id can't cancel a new alert.
    pending_.push_back({std::to_string(++lastId_), clock_.now() + delay, alert});
    save();
    return pending_.back().id;
}

void LocalNotifications::cancel(const std::string& id) {
    // An id that is unknown, or whose alert was already shown, changes nothing and causes no
    // write.
    if (std::erase_if(pending_, [&](const Pending& each) { return each.id == id; }) > 0)
        save();
}

void LocalNotifications::load(const Json& saved) {
    lastId_ = saved.at("lastId").get<unsigned>();
    // An empty optional compares as less than any time, so an entry whose date can't be parsed is
    // dropped along with the overdue ones.
    for (const Json& each : saved.at("pending"))
        if (const auto due = engine::parseDate(each.at("due").get<std::string>()); due > clock_.now())
            pending_.push_back({each.at("id").get<std::string>(), *due, each.at("alert").get<std::string>()});
}

void LocalNotifications::save() const {
    Json list = Json::array();
    for (const Pending& each : pending_)
        list.push_back({{"id", each.id}, {"due", engine::formatDate(each.due)}, {"alert", each.alert}});
    file_.write({{"lastId", lastId_}, {"pending", list}});
}

void LocalNotifications::showDue() {
    // The time is taken once for both passes. Otherwise an alert falling due between them would be
    // erased without having been shown.
    const auto isDue = [now = clock_.now()](const Pending& each) { return each.due <= now; };
    // Without a heading: in front of the game, whose it is goes without saying, and the alert needs the room.
    for (const Pending& each : pending_)
        if (isDue(each))
            overlay_.showNote("", each.alert);
    if (std::erase_if(pending_, isDue) > 0)
        save();
}

} // namespace desktop
