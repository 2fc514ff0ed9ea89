/*
 * Turns the rest of a script line into two closures, one that tests something about the game and
 * one that describes what is there instead. The first word picks a row of `subjects`, whose
 * function lists the current entries; any other word is taken as a path into the stored data.
 * Nothing is looked up until a closure is called, and each call asks the session afresh, so one
 * condition can be polled across many steps. The session must outlive it.
 */
#include "drive/Condition.h"

#include "drive/Session.h"
#include "drive/Words.h"
#include "drive/inspect.h"
#include "game/App.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace drive {

namespace {

using engine::Json;
using Texts = std::vector<std::string>;

Texts scenes(Session& session) {
    return {sceneName(session)};
}

Texts names(Session& session) {
    Texts found;
    for (const auto* object : shownObjects(session))
        if (!object->name.empty())
            found.push_back(object->name);
    return found;
}

Texts argumentsGivenTo(std::string_view program, Session& session) {
    Texts found;
    for (const desktop::Command& command : session.services().recordedCommands())
        if (command.front() == program)
            found.push_back(fmt::format("{}", fmt::join(command.begin() + 1, command.end(), " ")));
    return found;
}

Texts links(Session& session) {
    return argumentsGivenTo("xdg-open", session);
}

Texts mails(Session& session) {
    return argumentsGivenTo("xdg-email", session);
}

// Reads the file again on each call. A file that can't be read gives an empty list, while a line
// that isn't JSON throws.
Texts analyticsEvents(Session& session) {
    const auto file = session.runtime().files.read("services/analytics.jsonl", engine::Folder::documents);
    std::istringstream lines(file.value_or(""));
    Texts ids;
    for (std::string line; std::getline(lines, line);)
        if (const Json entry = Json::parse(line); entry.contains("event_id"))
            ids.push_back(entry["event_id"]);
    return ids;
}

/// A list that a condition looks for an entry in.
struct Subject {
    enum class Match { whole, part };

    std::string_view word;
    Texts (*list)(Session&);
    Match match;
};

constexpr Subject subjects[] = {
    {"scene", scenes, Subject::Match::whole},
    {"text", visibleTexts, Subject::Match::part},
    {"button", liveButtonNames, Subject::Match::whole},
    {"object", names, Subject::Match::whole},
    {"link", links, Subject::Match::part},
    {"mail", mails, Subject::Match::part},
    {"event", analyticsEvents, Subject::Match::part},
};

// `wanted` is copied because the closures outlive the call; `subject` can stay a reference because
// the table it comes from is static.
Condition listed(Session& session, const Subject& subject, const std::string& wanted) {
    const auto matches = [&subject, wanted](const std::string& entry) {
        return subject.match == Subject::Match::whole ? entry == wanted : entry.find(wanted) != entry.npos;
    };
    return {[&session, &subject, matches] { return std::ranges::any_of(subject.list(session), matches); },
            [&session, &subject] { return fmt::format("[{}]", fmt::join(subject.list(session), " | ")); }};
}

Condition stored(Session& session, const std::string& path, Json wanted) {
    const auto value = [&session, path] { return session.app().root.data.get(path); };
    return {[value, wanted = std::move(wanted)] { return value() == wanted; }, [value] { return value().dump(); }};
}

} // namespace

Condition Condition::read(Session& session, Words& words) {
    // The message stays that of the positive condition, since it tells what is there either way.
    if (words.skip("no")) {
        const Condition opposite = read(session, words);
        return {std::not_fn(opposite.holds), opposite.found};
    }
    if (words.skip("exit"))
        return {[&session] { return session.hasExited(); },
                [&session] { return session.hasExited() ? "a game that has exited" : "a game that runs"; }};
    // The table goes first, so a stored path that equals one of its words can't be tested. In
    // `coins 1000` no row matches, and the value at `coins` is compared with the number 1000.
    for (const Subject& subject : subjects)
        if (words.skip(subject.word))
            return listed(session, subject, words.rest());
    const std::string path = words.word();
    return stored(session, path, words.json());
}

} // namespace drive
