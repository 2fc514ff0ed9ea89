/*
 * Feeds damaged copies of a file to the game and counts those taken and refused. The constructor
 * mirrors the shipped resources as folders of links, so that a damaged file can take one link's
 * place. feed is the common loop: feedResource gives it a fresh session for each text, while
 * feedStage puts all texts through one session. Both first require that the undamaged file works.
 */
#include "soak/fuzz/Fuzzer.h"

#include "desktop/Folders.h"
#include "game/App.h"
#include "plugins/Stage/Stage.h"
#include "soak/fuzz/mutate.h"
#include "soak/guide.h"

#include <csignal>
#include <fstream>
#include <sys/time.h>
#include <unistd.h>

namespace soak {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto patience = 30s;

/// Counts the processor's time, which a busy machine doesn't stretch. The sanitizers show where the abort came.
void setHangAlarm(std::chrono::seconds limit) {
    std::signal(SIGPROF, [](int) {
        constexpr std::string_view complaint = "havoc-soak: the game hangs\n";
        std::ignore = write(STDERR_FILENO, complaint.data(), complaint.size());
        std::abort();
    });
    // With no interval it fires once. Each call replaces the time left, and a limit of 0 turns the
    // alarm off.
    const itimerval timer{.it_value = {.tv_sec = limit.count()}};
    setitimer(ITIMER_PROF, &timer, nullptr);
}

} // namespace

Fuzzer::Fuzzer(Round& round) : random(round.seed), round_(round) {
    const fs::path shipped = desktop::findFolders(resources()).resource;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
        const fs::path copy = resources() / entry.path().lexically_relative(shipped);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry, copy);
    }
}

std::string Fuzzer::pickResource(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    // The last two extensions are compared together: `a.b.json` matches `.b.json` but not `.json`.
    for (const fs::path& file : fs::recursive_directory_iterator(resources() / folder))
        if (file.stem().extension().native() + file.extension().native() == ending)
            names.push_back(file.lexically_relative(resources()));
    // A folder is listed in no fixed order; sorting lets a seed pick the same file each time.
    std::ranges::sort(names);
    return random.pick(names);
}

drive::Session Fuzzer::newSession(desktop::Options host, engine::Log log) {
    return drive::Session({.host = std::move(host),
                           .seed = static_cast<std::uint64_t>(random.between(1, 1'000'000)),
                           .resources = resources()},
                          std::move(log));
}

void Fuzzer::feed(const std::string& original, const std::function<bool(const std::string&)>& use) {
    for (int count = 0; count < round_.size; ++count) {
        // Starts from the original each time, so damage doesn't add up.
        const std::string text = mutate(original, random);
        // Written before the text is used, so that it is still there if the game aborts.
        if (!round_.evidence.empty())
            overwrite(round_.evidence, text);
        setHangAlarm(patience);
        ++round_.tally[use(text) ? "files taken" : "files refused"];
    }
    setHangAlarm(0s);
}

void Fuzzer::feedResource(const std::string& name, const std::function<void(drive::Session&)>& use) {
    {
        // The block ends this session before the first damaged text is written.
        drive::Session whole = newSession({}, {});
        use(whole);
        require(whole, true);
        whole.log.write("Damaging " + name);
    }
    // Read once, before the loop puts damaged texts in its place.
    feed(engine::readFile(resources() / name).value(), [&](const std::string& text) {
        overwrite(resources() / name, text);
        drive::Session session = newSession();
        session.log.protect(name, [&] { use(session); });
        return session.log.faults() == 0;
    });
}

void Fuzzer::feedStage(const std::string& name, const std::function<void(drive::Session&, const std::string&)>& use) {
    drive::Session session = newSession({}, {});
    session.step();
    session.app().root.Stage().removeScene();
    use(session, name);
    require(session, true);
    session.log.write("Damaging " + name);
    // Faults are expected from here on: they are still counted, but their text is dropped.
    session.log = engine::Log([](std::string_view) {});

    int number = 0;
    feed(engine::readFile(resources() / name).value(), [&](const std::string& text) {
        session.runtime().display.stage().removeChildren();
        session.step();
        // `maps/a.json` is tried as `maps/1.json`, then `maps/2.json`. The session lives on, so a
        // name used twice could be taken for what it has already loaded.
        const std::string file = fs::path(name).replace_filename(std::to_string(++number)) +=
            fs::path(name).extension();
        overwrite(resources() / file, text);
        // One log spans all the texts, so only a rise in the count tells about this one.
        const int faults = session.log.faults();
        session.log.protect(file, [&] { use(session, file); });
        return session.log.faults() == faults;
    });
}

void overwrite(const fs::path& file, std::string_view text) {
    // absolute gives a bare file name a parent folder; its own would be empty.
    fs::create_directories(fs::absolute(file).parent_path());
    // Without this the stream would write through a link into the shipped file.
    fs::remove(file);
    if (!(std::ofstream(file, std::ios::binary) << text))
        throw std::runtime_error(file.native() + " can't be written");
}

void show(drive::Session& session, engine::Duration time) {
    constexpr engine::Duration between = 200ms;
    // Goes in whole slices: 500 ms take three of them, 600 ms in all.
    for (; time > 0ms; time -= between) {
        // A heap of bodies makes every step slow, which is no hang.
        setHangAlarm(patience);
        session.wait(between);
        session.runtime().display.paint();
    }
}

} // namespace soak
