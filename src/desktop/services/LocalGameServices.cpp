/*
 * Keeps a sign-in flag, best scores and achievement percentages in memory, and writes the whole
 * record to its file when one of them changes. The constructor loads the record, and the game's
 * reports then only ever raise scores and percentages. Titles and descriptions come from a
 * catalogue in the game's data, which is joined to the record by id when a card is drawn or an
 * achievement is unlocked. Results go back to the game through the scheduler, not from within the
 * call.
 */
#include "desktop/services/LocalGameServices.h"

#include "desktop/services/answerLater.h"
#include "desktop/services/overlay/Overlay.h"
#include "desktop/services/overlay/pieces.h"
#include "engine/Runtime.h"

#include <nlohmann/json.hpp>

namespace desktop {

using namespace pieces;
using engine::Json;

namespace {

// The percentage at which an achievement counts as earned, and the cap for reported values.
constexpr double complete = 100;

} // namespace

LocalGameServices::LocalGameServices(engine::Runtime& runtime, Overlay& overlay, engine::BackgroundWriter& writer)
    : runtime_(runtime), overlay_(overlay), file_(runtime, writer, "gameServices"), scope_(runtime.scheduler) {
    file_.read([this](const Json& saved) {
        // The new record is built in full before it is assigned, so a missing key throws and
        // leaves the empty defaults in place.
        record_ = {saved.at("signedIn").get<bool>(), saved.at("scores").get<decltype(record_.scores)>(),
                   saved.at("achievements").get<decltype(record_.percents)>()};
    });
}

void LocalGameServices::start(Provider provider, std::function<void(bool)> onReady) {
    // Until this runs, isConnected is false even for a player whose saved record says signed in.
    scope_.after({}, [this, provider, onReady = std::move(onReady)] {
        started_ = true;
        // With Google Play the saved sign-in stands, so a player who logged out stays logged out.
        // The other providers sign the player in at each start.
        if (provider != Provider::googlePlay)
            setSignedIn(true);
        if (onReady)
            onReady(isConnected());
    });
}

void LocalGameServices::login(std::function<void(bool)> onResult) {
    setSignedIn(true);
    answerLater(scope_, std::move(onResult), false);
}

void LocalGameServices::submitScore(const std::string& board, long long score, std::function<void()> onDone) {
    // A board's first score is inserted at once, and isFirst makes sure that it is saved even if
    // it is 0 or negative. With a best of 500, a score of 400 or 500 changes nothing, and 600
    // replaces it.
    if (auto [best, isFirst] = record_.scores.try_emplace(board, score); isFirst || score > best->second) {
        best->second = score;
        save();
    }
    answerLater(scope_, std::move(onDone));
}

void LocalGameServices::reportAchievement(const std::string& achievement, double percent,
                                          std::function<void()> onDone) {
    // A report of 150 becomes 100, so the exact comparison with complete below holds.
    percent = std::min(percent, complete);
    // Only progress counts: after 60, a report of 40 is ignored. A second report of 100 isn't
    // greater either, so the note appears once.
    if (percent > percentOf(achievement)) {
        record_.percents[achievement] = percent;
        save();
        // An id that the catalogue lacks is still recorded, but has no title to show and so gets
        // no note.
        for (const Entry& entry : entries("achievements"))
            if (entry.id == achievement && percent == complete)
                overlay_.showNote("Achievement unlocked!", entry.title);
    }
    answerLater(scope_, std::move(onDone));
}

void LocalGameServices::show(Screen screen) {
    const bool scores = screen == Screen::leaderboards;
    // The body is filled through references to this call's locals, so it has to be drawn before
    // show returns.
    overlay_.showCard({.title = scores ? "Leaderboard" : "Achievements",
                       .fillBody = [&](Group& body) { scores ? drawScores(body) : drawAchievements(body); },
                       .buttons = {"Close"}});
}

std::vector<LocalGameServices::Entry> LocalGameServices::entries(const char* kind) const {
    // The catalogue is read anew on each call, and its order is the order on the card.
    const Json catalogue = engine::readJson(runtime_.files, "data/localGameServices.json");
    std::vector<Entry> found;
    for (const Json& entry : catalogue.at(kind))
        found.push_back({entry.at("id"), entry.at("title"), entry.at("description")});
    return found;
}

double LocalGameServices::percentOf(const std::string& achievement) const {
    const auto found = record_.percents.find(achievement);
    return found == record_.percents.end() ? 0 : found->second;
}

void LocalGameServices::setSignedIn(bool signedIn) {
    // Signing in a player who is signed in already writes nothing.
    if (std::exchange(record_.signedIn, signedIn) != signedIn)
        save();
}

void LocalGameServices::save() const {
    file_.write({{"signedIn", record_.signedIn}, {"scores", record_.scores}, {"achievements", record_.percents}});
}

void LocalGameServices::drawScores(Group& body) const {
    float top = 0;
    for (const Entry& board : entries("leaderboards")) {
        // The first plate spans 0 to 230, its description stands at 274, and the next plate starts
        // at 330.
        const Rect plate{-Card::bodyWidth / 2, top, Card::bodyWidth / 2, top + 230};
        solid(body, plate, navy, 24);
        text(body, {0, top + 52}, board.title, {.size = 52, .color = white});
        star(body, {plate.left + 56, top + 150}, 32, gold);
        star(body, {plate.right - 56, top + 150}, 32, gold);
        const auto best = record_.scores.find(board.id);
        const std::string score = best == record_.scores.end() ? "None yet" : std::to_string(best->second);
        // Taking 200 off the width leaves 100 at either end for the stars, whose centres lie 56
        // from the edges.
        shrinkToWidth(text(body, {0, top + 150}, score, {.size = 120, .color = gold}), plate.width() - 200);
        text(body, {0, plate.bottom + 44}, board.description, {.size = 36, .color = grey});
        top = plate.bottom + 100;
    }
}

void LocalGameServices::drawAchievements(Group& body) const {
    constexpr float left = -Card::bodyWidth / 2;
    constexpr auto align = engine::Align::left;
    // This is the middle of a row. The first badge, 84 high, spans 0 to 84, and the next one, 112
    // further down, spans 112 to 196.
    float y = 42;
    for (const Entry& entry : entries("achievements")) {
        // Partial progress isn't shown: 99 percent looks the same as none.
        const bool earned = percentOf(entry.id) >= complete;
        solid(body, Rect::around({left + 44, y}, {84, 84}), earned ? navy : rgb(0xe4dccb), 42);
        star(body, {left + 44, y + 1}, 30, earned ? gold : cream);
        text(body, {left + 110, y - 18}, entry.title, {.color = earned ? ink : grey, .align = align});
        text(body, {left + 110, y + 24}, entry.description,
             {.size = 32, .color = earned ? blue : grey, .align = align});
        y += 112;
    }
}

} // namespace desktop
