#pragma once

#include "brio/vocabulary.h"

#include <map>
#include <source_location>

namespace engine {
class Runtime;
}

namespace brio {

class Console;
class Dispatcher;
class Events;

/// Work for every frame, in named groups that pause, slow down and end as a whole. The ungrouped entries run first,
/// and within each list the newest.
class Loop {
public:
    Loop(engine::Runtime& runtime, Events& events, Dispatcher& dispatcher, const Console& console);

    /// A function that throws is reported and dropped.
    Handle start(Scope& scope, Callback entry, std::string_view group = {},
                 std::source_location source = std::source_location::current());
    /// Calls the object's `loop`, unprotected: should it throw, the rest of the frame's work waits for the next.
    template <class Object>
    requires requires(Object& object) { object.loop(); }
    Handle start(Scope& scope, Object& object, std::string_view group = {}) {
        return add(
            scope, [&object] { object.loop(); }, group, std::nullopt);
    }
    static void stop(const Handle& entry) { entry.cancel(); }

    // These three make a group that doesn't exist yet.
    void pause(std::string_view group) { named(group).paused = true; }
    void resume(std::string_view group) { named(group).paused = false; }
    /// 0.5 runs the group every other frame, 2 twice a frame.
    void timescale(std::string_view group, double scale) { named(group).timeScale = scale; }

    /// Drops the group at the end of the frame, and then sends `LOOP.kill`.
    void kill(std::string_view group);

private:
    struct Entry : engine::Task {
        Entry() : Task(Kind::listener) {}

        Callback work;
        /// Only a protected entry has one.
        std::optional<std::source_location> source;
    };

    struct EntryGroup {
        engine::TaskList<Entry> entries;
        bool paused = false;
        double timeScale = 1;
        double accumulator = 1;
    };

    Handle add(Scope& scope, Callback work, std::string_view group, std::optional<std::source_location> source);
    EntryGroup& named(std::string_view group);
    void runFrame();
    void run(EntryGroup& group);
    void run(Entry& entry);

    engine::Log& log_;
    Dispatcher& dispatcher_;
    const Console& console_;
    engine::TaskList<Entry> ungrouped_;
    std::map<std::string, EntryGroup, std::less<>> groups_;
    std::vector<std::string> killQueue_;
    Scope scope_;
};

} // namespace brio
