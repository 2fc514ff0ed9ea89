#include "drive/Session.h"
#include "drive/rewardScripts.h"
#include "game/App.h"
#include "game/utils/wardrobe.h"
#include "soak/Round.h"
#include "soak/Watch.h"
#include "soak/guide.h"
#include "useCases/DailyRewardsUseCase.h"
#include "useCases/TimedRewardsUseCase.h"

#include <csignal>
#include <fmt/core.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soak {

using namespace game;
namespace fs = std::filesystem;
using drive::rewardScripts::boughtCostume;
using drive::rewardScripts::toBoothDraw;
using drive::rewardScripts::toHub;
using drive::rewardScripts::toPurchase;
using drive::rewardScripts::toScores;
using drive::rewardScripts::toWonMission;
using engine::Json;

namespace {

/// What an award changes: the coins, and a state that the next launch can tell.
struct Window {
    std::string_view name;
    /// Up to the award, which the line `state` comes before; a suspend first puts all that went before on the disk.
    std::string script;
    /// From the store before the award.
    int (*coins)(const Json& before);
    /// Whether the launch after the kill holds the award's state. It throws at a state that is half taken.
    bool (*taken)(drive::Session& after, const Json& before);
    /// The reward file that the award also saves, after the store.
    std::string_view rewardFile = {};
    /// What the award buys: charged when the store's ledger has been saved, and then the costume must be unlocked.
    std::string_view product = {};
};

const std::string boughtProduct = std::string(productPrefix) + std::string(boughtCostume);
constexpr std::string_view ledgerFile = "purchases.json";

template <int amount>
int fixed(const Json&) {
    return amount;
}

int rankIn(const Json& store) {
    return store["campaignProgress"].value("vermont", 0);
}

const Window windows[] = {
    {"gift", std::string(toHub) + "until button giftButton\nsuspend\nresume\nstate\ntap giftButton\n", fixed<500>,
     [](drive::Session& after, const Json&) {
         const auto& gift = *after.app().root.context.getTimedRewardsUseCase();
         require(after, (gift.getWaitTier() > 1) != gift.shouldGiveGift(), "the gift is half taken");
         return gift.getWaitTier() > 1;
     },
     useCases::TimedRewardsUseCase::file},
    {"day",
     std::string(toHub) + "until button dailyButton\ntap dailyButton\nuntil button returnButton\n"
                          "suspend\nresume\nstate\ntap DayRewardButton1\n",
     fixed<50>,
     [](drive::Session& after, const Json&) {
         const auto& daily = *after.app().root.context.getDailyRewardsUseCase();
         require(after, (daily.getDayCount() > 0) == daily.hasCollectedToday(), "the day is half taken");
         return daily.getDayCount() > 0;
     },
     useCases::DailyRewardsUseCase::file},
    {"booth", std::string(toBoothDraw) + "suspend\nresume\nstate\ntap buyButton\n", fixed<-GACHA_COST>,
     [](drive::Session& after, const Json& before) {
         return after.app().root.data.get(keys::unlockedAvatars).size() > before["unlockedAvatars"].size();
     }},
    {"rank-up", toScores(1) + "until text New Score\nsuspend\nresume\nstate\n", fixed<STATE_LEVELUP_REWARD>,
     [](drive::Session& after, const Json& before) {
         return after.app().root.data.get(keys::campaignProgress, "vermont") > rankIn(before);
     }},
    {"state won", toScores(4) + "until text New Score\nsuspend\nresume\nstate\n", fixed<STATE_LEVELMAX_REWARD>,
     [](drive::Session& after, const Json& before) {
         return after.app().root.data.get(keys::campaignProgress, "vermont") > rankIn(before);
     }},
    // Nothing else tells a quiz's prize from none.
    {"quiz",
     std::string(toHub).replace(toHub.find("set ratePrompt"), 0, "set triggerTrivia 1\n") +
         "until button answer\nback\ntap answer\nuntil button skip\ntap skip\nsuspend\nresume\nstate\ntap answer\n",
     fixed<TRIVIA_REWARD>,
     [](drive::Session& after, const Json& before) {
         return after.app().root.data.get(keys::coins) != before["coins"].get<int>();
     }},
    // The win has come in the step before `state`, and the payout waits for the next.
    {"won mission", std::string(toWonMission) + "state\n",
     [](const Json& before) { return before["coinsOwed"].get<int>(); },
     [](drive::Session& after, const Json&) { return after.app().root.data.get(keys::tutorialStep) > 9; }},
    {"purchase",
     toPurchase + "suspend\nresume\nstate\nanswer Buy\n",
     fixed<0>,
     [](drive::Session& after, const Json&) { return isUnlocked(after.app().root, boughtCostume); },
     {},
     boughtProduct},
};

/// havoc-drive playing a script in a data folder, killed when this ends.
class Driver {
public:
    Driver(const fs::path& dataDir, const fs::path& script) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::string path = fs::read_symlink("/proc/self/exe").replace_filename("havoc-drive");
        std::string flag = "--data-dir", folder = dataDir, file = script;
        char* const arguments[] = {path.data(), flag.data(), folder.data(), file.data(), nullptr};
        const int error = posix_spawn(&id_, path.c_str(), &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = fdopen(ends[0], "r");
        if (error)
            throw std::system_error(error, std::generic_category(), path);
    }
    Driver(const Driver&) = delete;
    ~Driver() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
        fclose(output_);
    }

    /// The store as the line `state` printed it.
    Json awaitState() const {
        std::string line;
        for (int c = 0; (c = fgetc(output_)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        if (line.empty())
            throw std::runtime_error("the script ended before its award");
        return Json::parse(line)["store"];
    }

private:
    pid_t id_ = 0;
    FILE* output_ = nullptr;
};

bool holdsFileWith(const fs::path& folder, std::string_view mark) {
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& file) {
        return file.path().filename().native().find(mark) != std::string::npos;
    });
}

/// Whether the watch hears of the file, waiting up to `longest`, or taking only what it has heard already.
bool hears(const Watch& watch, std::string_view file, std::chrono::milliseconds longest) {
    for (const auto end = std::chrono::steady_clock::now() + longest;;) {
        const auto names = watch.names(std::min(longest, std::chrono::milliseconds(100)));
        if (std::ranges::count(names, file) > 0)
            return true;
        if (names.empty() && std::chrono::steady_clock::now() >= end)
            return false;
    }
}

/// Waits, a few seconds at most, for the moment when the store's save is in place and the reward file's is still on its
/// way. A save after a suspend waits for the disk, so only an award's saves make that moment.
bool awaitStoreAheadOf(const Watch& renames, const fs::path& folder, std::string_view rewardFile) {
    const std::string draft = fmt::format("{}.part", rewardFile);
    for (const auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        const auto renamed = renames.names(100ms);
        if (std::ranges::count(renamed, brio::Data::storeFile) > 0 && holdsFileWith(folder, draft))
            return true;
    }
    return false;
}

/// The kill comes between a microsecond and 30 milliseconds after the award begins, in which the game runs through
/// seconds of its own time, while the saves are flushed and renamed on their thread. Half the kills of an award that
/// saves two files come instead right between the two, and those of a purchase right after its ledger's save.
void killOnce(Round& round, const Window& window, engine::Random& random) {
    const support::TempFolder folder;
    const fs::path script = folder.path() / "award.drive";
    const fs::path data = folder.path() / "data";
    fs::create_directories(data / "services");
    // The game is left in the window for long after the kill is due.
    std::ofstream(script) << window.script << "wait 600000\n";

    Json before;
    const Watch ledger(data / "services", IN_MOVED_TO);
    bool charged = false;
    {
        const Watch renames(data, IN_MOVED_TO);
        const Driver driver(data, script);
        before = driver.awaitState();
        if (!window.rewardFile.empty() && random.real() < 0.5) {
            round.tally["reward kills aimed between the store and the reward file"] +=
                awaitStoreAheadOf(renames, data, window.rewardFile);
        } else if (!window.product.empty() && random.real() < 0.5) {
            charged = hears(ledger, ledgerFile, 5s);
            round.tally["purchase kills aimed right after the ledger's save"] += charged;
        } else {
            const Duration delay(std::pow(10, random.real(-3, 1.5)));
            for (const auto start = std::chrono::steady_clock::now();
                 std::chrono::steady_clock::now() - start < delay;) {
            }
        }
    }
    const std::string name(window.name);
    ++round.tally["reward kills"];
    round.tally["reward kills with a file half saved"] += holdsFileWith(data, ".part");

    drive::Session after({.host = {.dataDir = data}, .seed = round.seed});
    // The reward files are read into the store too, where their receipts are until the time arrives.
    const brio::Data& store = after.app().root.data;
    const auto isAhead = [&](const char* receipt, const char* mark) {
        return !store.get(receipt).empty() && store.get(fmt::format("{}.{}", receipt, mark)) != store.get(mark);
    };
    round.tally["reward kills between the store and the reward file"] +=
        isAhead("giftReceipt", "timeToNextGift") || isAhead("dayReceipt", "lastTimeCollected");
    // The next start unlocks what the ledger holds, a step after the store's load.
    charged = charged || hears(ledger, ledgerFile, 0ms);
    if (!window.product.empty())
        round.tally["purchase kills between the ledger and the store"] += charged && !window.taken(after, before);
    after.wait(100ms);
    require(after, after.app().root.context.getTimedRewardsUseCase() && !holdsFileWith(data, ".damaged"),
            "the saves didn't load");
    const bool taken = window.taken(after, before);
    if (!window.product.empty()) {
        require(after, taken == charged,
                taken ? "the costume is unlocked unpaid" : "the costume is charged and locked");
        after.services().settle();
        const auto left = after.runtime().files.read(fmt::format("services/{}", ledgerFile), engine::Folder::documents);
        require(after, !left || left->find(window.product) == std::string::npos, "the purchase is left unfinished");
    }
    const int coins = after.app().root.data.get(keys::coins), old = before["coins"].get<int>();
    require(after, coins == old + (taken ? window.coins(before) : 0),
            fmt::format("{}: {} coins after {}, with the award {}", name, coins, old, taken ? "taken" : "not taken"));
    ++round.tally[fmt::format("{}: found the {} award", name, taken ? "new" : "old")];
}

} // namespace

void killInRewardWindows(Round& round) {
    engine::Random random(round.seed + 1);
    for (int kill = 0; kill < round.size; ++kill)
        killOnce(round, windows[(round.seed + kill) % std::size(windows)], random);
}

} // namespace soak
