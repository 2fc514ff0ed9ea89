/*
 * Runs registered work once for each `enterFrame`. Ungrouped entries go first, then the groups
 * that aren't paused, each at the pace its time scale sets, and last the groups queued by `kill`
 * are dropped. Protected entries carry their source location, which serves both to report a
 * failure and to mark them as protected.
 */
#include "brio/Loop.h"

#include "brio/Console.h"
#include "brio/bus/Dispatcher.h"
#include "brio/bus/Events.h"
#include "brio/bus/namespaces.h"
#include "engine/Runtime.h"

#include <fmt/core.h>

namespace brio {

Loop::Loop(engine::Runtime& runtime, Events& events, Dispatcher& dispatcher, const Console& console)
    : log_(runtime.log), dispatcher_(dispatcher), console_(console), scope_(runtime.scheduler) {
    events(LOOP);
    runtime.enterFrame.connect(scope_, [this] { runFrame(); });
}

Handle Loop::start(Scope& scope, Callback entry, std::string_view group, std::source_location source) {
    return add(scope, std::move(entry), group, source);
}

Handle Loop::add(Scope& scope, Callback work, std::string_view group, std::optional<std::source_location> source) {
    const auto entry = std::make_shared<Entry>();
    entry->work = std::move(work);
    entry->source = source;
    (group.empty() ? ungrouped_ : named(group).entries).add(entry);
    return scope.adopt(entry);
}

void Loop::kill(std::string_view group) {
    // The group is only queued, because an entry may call this while `runFrame` is walking through
    // `groups_`.
    if (groups_.contains(group))
        killQueue_.emplace_back(group);
}

Loop::EntryGroup& Loop::named(std::string_view group) {
    return groups_[std::string(group)];
}

void Loop::runFrame() {
    ungrouped_.newestFirst([this](Entry& entry) { run(entry); });
    for (auto& [name, group] : groups_)
        if (!group.paused)
            run(group);
    // Each name leaves the queue before its message goes out, so a listener can kill further
    // groups, and they go in this same frame. The group killed last is dropped first.
    while (!killQueue_.empty()) {
        const std::string name = std::move(killQueue_.back());
        killQueue_.pop_back();
        groups_.erase(name);
        dispatcher_.send(LOOP.kill, {name});
    }
}

void Loop::run(EntryGroup& group) {
    // The group runs when the sum is a whole number. At 0.5 it goes from 1 to 1.5, which leaves
    // 0.5 and skips the frame, then to 1, which leaves 0 and runs.
    group.accumulator += group.timeScale;
    group.accumulator -= std::floor(group.accumulator);
    if (group.accumulator != 0)
        return;
    group.entries.newestFirst([&](Entry& entry) {
        run(entry);
        // The first run may have cancelled the entry, which must then not run again.
        if (group.timeScale == 2 && entry.isActive())
            run(entry);
    });
}

void Loop::run(Entry& entry) {
    if (!entry.source)
        return entry.work();
    try {
        entry.work();
    } catch (const std::exception& error) {
        // Cancelled so that the same failure doesn't come back every frame.
        entry.cancel();
        log_.fault(fmt::format("Failure in looping method: {}", error.what()));
        console_.banner("Failure in looping method");
        console_.log(fmt::format("Message: {}", error.what()));
        console_.log(fmt::format("Source: {}", entry.source->file_name()));
        console_.log(fmt::format("Method starting on line: {}", entry.source->line()));
    }
}

} // namespace brio
