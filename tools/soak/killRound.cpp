/*
 * Checks that a kill in the middle of saving costs no progress. Each turn stores a known save
 * through a session in this process, then starts the real program on the same folder, asks it to
 * quit and kills it shortly after it begins to write. A new session must then find the coins of
 * this turn, whether it reads the old save or the new one. The number of coins differs from turn
 * to turn, so a leftover from an earlier one would be noticed.
 */
#include "drive/Session.h"
#include "game/App.h"
#include "soak/Round.h"
#include "soak/Watch.h"
#include "soak/guide.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

namespace soak {

using namespace game;
namespace fs = std::filesystem;

namespace {

/// The real program, which is killed when this ends.
class Program {
public:
    explicit Program(std::string dataDir) {
        // The program is expected in the same folder as this one.
        std::string path = fs::read_symlink("/proc/self/exe").replace_filename("hustings-havoc");
        std::string flag = "--data-dir";
        char* const arguments[] = {path.data(), flag.data(), dataDir.data(), nullptr};
        // `posix_spawn` returns its error and doesn't set `errno`. Throwing here also keeps the
        // destructor from running with an id of 0, which `kill` takes for the whole process group.
        if (const int error = posix_spawn(&id_, path.c_str(), nullptr, nullptr, arguments, environ))
            throw std::system_error(error, std::generic_category(), path);
    }
    Program(const Program&) = delete;
    ~Program() {
        // SIGKILL can't be caught. Waiting for the end makes sure that nothing writes to the
        // folder afterwards.
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    void askToQuit() const { kill(id_, SIGTERM); }

private:
    pid_t id_ = 0;
};

/// Quitting saves. The kill comes between a microsecond and ten milliseconds into that, to suit any disk.
void killWhileSaving(const fs::path& folder, engine::Random& random) {
    // Both watches stand before the program starts, so that no event is missed.
    const Watch reading(folder / brio::Data::storeFile, IN_CLOSE_NOWRITE);
    const Watch writing(folder, IN_CREATE | IN_MODIFY);
    // The exponent is what is drawn, so 1 to 10 microseconds is as likely as 1 to 10 milliseconds.
    const Duration delay(std::pow(10, random.real(-3, 1)));
    // Declared last and so destroyed first: leaving the function is the kill.
    const Program program(folder);
    reading.await("read its save");
    program.askToQuit();
    writing.await("saved");
    // A sleep would overshoot the short delays.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < delay;) {
    }
}

bool holdsFileWith(const fs::path& folder, std::string_view mark) {
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& file) {
        return file.path().filename().native().find(mark) != std::string::npos;
    });
}

} // namespace

void killRound(Round& round) {
    const support::TempFolder folder;
    const drive::SessionOptions options{.host = {.dataDir = folder.path()}, .seed = round.seed};
    engine::Random random(round.seed);
    for (int coins = 1; coins <= round.size; ++coins) {
        {
            // Quitting clears `firstLaunch`, which so tells the new save from the old.
            drive::Session before(options);
            brio::Data& data = before.app().root.data;
            before.wait(100ms);
            // The exit comes before the values are set, or it would clear the mark again.
            before.exit();
            data.set(keys::coins, coins);
            data.set(keys::firstLaunch, true);
            require(before, data.save(), "the old progress can't be saved");
        }
        killWhileSaving(folder.path(), random);
        ++round.tally["kills"];
        // Adds 0 or 1, so the line is printed even if it never happened.
        round.tally["kills with a file half saved"] += holdsFileWith(folder.path(), ".part");

        drive::Session after(options);
        const brio::Data& data = after.app().root.data;
        require(after, data.get(keys::coins) == coins && !holdsFileWith(folder.path(), ".damaged"), "progress is lost");
        ++round.tally[data.get(keys::firstLaunch) ? "launches found the old save" : "launches found the new save"];
    }
    killInRewardWindows(round);
}

} // namespace soak
