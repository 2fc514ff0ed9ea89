/*
 * Runs a script against a session, one line at a time. The first word of a line selects an entry
 * of `verbs`, whose function takes its own arguments from the remaining words and drives the
 * session. Failures travel as exceptions: a verb says what it found, `run` adds the checks for
 * reported faults and leftover words, and `runScript` puts the line's number and text in front.
 * State passes from line to line only through the session.
 */
#include "drive/Script.h"

#include "drive/Condition.h"
#include "drive/Session.h"
#include "drive/Words.h"
#include "drive/inspect.h"
#include "drive/monkey.h"
#include "drive/player/Player.h"
#include "game/App.h"
#include "plugins/Stage/Stage.h"
#include "tidemark/tiled/load.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {

namespace {

using engine::Json;

constexpr const char* faultComplaint = "the game reported a fault, which is in the log";

/// A line that is being run, with its first word taken.
struct Line {
    Session& session;
    Words words;
    std::ostream& out;
};

// A new fault ends the wait as well, so a broken game doesn't use up the whole time limit. This
// function then returns normally, and `run` notices the higher fault count and throws.
void until(Line& line) {
    Session& session = line.session;
    const Condition condition = Condition::read(session, line.words);
    const int faults = session.log.faults();
    if (!session.waitUntil([&] { return session.log.faults() > faults || condition.holds(); }))
        throw std::runtime_error(fmt::format("it didn't happen in time; found {}", condition.found()));
}

// Tests once, without a step, so it sees the game just as the line before left it.
void expect(Line& line) {
    if (const Condition condition = Condition::read(line.session, line.words); !condition.holds())
        throw std::runtime_error(fmt::format("found {}", condition.found()));
}

// `tap 375 600` is a position in content units. Anything that doesn't start with a number is a
// name up to the end of the line, so names may hold spaces.
void tap(Line& line) {
    if (line.words.startsWithNumber())
        return line.session.tap(line.words.point());
    const engine::DisplayObject* object = findShown(line.session, line.words.rest());
    if (!object)
        throw std::runtime_error(fmt::format("nothing of that name is shown; the live buttons are [{}]",
                                             fmt::join(liveButtonNames(line.session), " | ")));
    line.session.tap(touchPoint(*object));
}

void drag(Line& line) {
    const engine::Point from = line.words.point();
    const engine::Point to = line.words.point();
    line.session.drag(from, to, line.words.time());
}

// The time is in seconds here, unlike the milliseconds of `wait` and `drag`: `play expert 60`
// plays for a minute. Without `until`, being crushed or running out of time is no failure; with
// it, every outcome but `done` is.
void play(Line& line) {
    Player player(line.session, skillNamed(line.words.word()));
    const engine::Duration time = line.words.number() * std::chrono::seconds(1);
    if (!line.words.skip("until"))
        return void(player.play(time));
    const Condition condition = Condition::read(line.session, line.words);
    if (const auto outcome = player.play(time, [&] { return condition.holds(); }); outcome != Player::Outcome::done)
        throw std::runtime_error(fmt::format(
            "{}; found {}", outcome == Player::Outcome::crushed ? "the hero was crushed" : "the time was up",
            condition.found()));
}

// Moves the clock without a step, so the game first runs with the new time at the next line that
// steps.
void moveClock(Line& line) {
    line.session.clock.elapsed += line.words.number() * std::chrono::hours(1);
}

void answer(Line& line) {
    desktop::Services& services = line.session.services();
    if (!services.answer(line.words.rest()))
        throw std::runtime_error(
            fmt::format("the open dialog's buttons are [{}]", fmt::join(services.openButtons(), " | ")));
    // Gives the game one step with the answer before the next line looks at it.
    line.session.step();
}

void shot(Line& line) {
    if (const auto error = engine::writeFile(line.words.rest(), encodePng(line.session.screenshot())))
        throw std::runtime_error(error.message());
}

// Prints one compact line and flushes it, so a reader on the other end of a pipe gets it at once.
// Bytes that aren't valid UTF-8 are replaced, where the default handler would throw.
void printState(Line& line) {
    line.out << state(line.session).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

void set(Line& line) {
    const std::string path = line.words.word();
    line.session.app().root.data.set(path, line.words.json());
}

// A key alone sets an empty value. The check is needed because `rest` throws when nothing is left.
void setting(Line& line) {
    const std::string key = line.words.word();
    line.session.overrideSetting(key, line.words.empty() ? "" : line.words.rest());
}

void render(Line& line) {
    const std::string scene = line.words.word();
    const Json given = line.words.empty() ? Json::object() : line.words.json();
    game::SceneParameters parameters;
    // An unknown key throws before the scene is rendered, so a misspelt parameter can't pass
    // unnoticed.
    for (const auto& [key, value] : given.items()) {
        if (key == "gameLevel")
            value.get_to(parameters.gameLevel);
        else if (key == "us_state")
            value.get_to(parameters.us_state);
        else if (key == "prevScreen")
            value.get_to(parameters.prevScreen);
        else if (key == "noIntro")
            value.get_to(parameters.noIntro);
        else
            throw std::runtime_error(fmt::format("no scene takes \"{}\"", key));
    }
    line.session.app().root.renderScene(scene, true, parameters);
}

// Shows a map file by itself in the middle of the screen. The map's own folder serves as the
// resource folder, and the running scene and all the stage's children go before the map is loaded,
// so nothing else is left on the stage.
void showMap(Line& line) {
    const auto file = std::filesystem::absolute(line.words.rest());
    const engine::Files files({.resource = file.parent_path()});
    game::Root& root = line.session.app().root;
    engine::Display& display = root.runtime.display;
    // In the simulator the first scene comes a few steps late.
    line.session.waitUntil([&] { return root.Stage().getCurrentScene() != nullptr; });
    root.Stage().removeScene();
    display.stage().removeChildren();
    tidemark::tiled::load(root, file.filename().string(), {.files = &files})->setPosition(display.screen().center());
}

struct Verb {
    std::string_view word;
    void (*run)(Line&);
    /// A fault in this line fails the script only at its end, so that what is left can still be looked at.
    bool goesOn = false;
};

constexpr Verb verbs[] = {
    {"wait", [](Line& line) { line.session.wait(line.words.time()); }},
    {"until", until},
    {"expect", expect},
    {"tap", tap},
    {"drag", drag},
    {"back", [](Line& line) { line.session.back(); }},
    {"suspend", [](Line& line) { line.session.suspend(); }},
    {"resume", [](Line& line) { line.session.resume(); }},
    {"restart", [](Line& line) { line.session.restart(); }},
    {"clock", moveClock},
    {"answer", answer},
    {"play", play},
    {"monkey", [](Line& line) { monkey(line.session, static_cast<int>(line.words.number())); }},
    {"shot", shot},
    {"state", printState},
    {"set", set},
    {"setting", setting},
    {"render", render},
    {"map", showMap, true},
};

// A line that is blank or only a comment does nothing. Faults are compared before leftovers, so a
// fault is what gets reported when both occur. Leftover words are found only after the verb has
// acted: `back now` presses the key and then fails with "now".
void run(Line line) {
    if (line.words.empty())
        return;
    const auto* verb = std::ranges::find(verbs, line.words.word(), &Verb::word);
    if (verb == std::end(verbs))
        throw std::runtime_error("there is no such line");
    const int faults = line.session.log.faults();
    verb->run(line);
    if (line.session.log.faults() > faults && !verb->goesOn)
        throw std::runtime_error(faultComplaint);
    if (!line.words.empty())
        throw std::runtime_error(fmt::format("\"{}\" is left over", line.words.rest()));
}

} // namespace

// Blank lines count towards the number, so it matches the script's own lines. `Words` only views
// `text`, which therefore must not change while the line runs.
void runScript(Session& session, std::string_view script, std::ostream& out) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    std::optional<std::string> lateFailure;
    for (std::string text; std::getline(lines, text); ++number) {
        const int faults = session.log.faults();
        try {
            run({session, Words(text), out});
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, text, error.what()));
        }
        // Only a verb with `goesOn` gets here with a new fault, as `run` throws for the others.
        // The first such failure is kept and thrown after the last line, unless an ordinary
        // failure ends the script sooner.
        if (!lateFailure && session.log.faults() > faults)
            lateFailure = fmt::format("line {}: {}: {}", number, text, faultComplaint);
    }
    if (lateFailure)
        throw std::runtime_error(*lateFailure);
}

} // namespace drive
