/*
 * Plays the game by weighted chance. Each turn actOnce rolls one habit from a table, and the habit
 * acts through the session: touches, going back, waiting, absence, answers or a spell of proper
 * play. The choices are drawn from session.random, so the order and number of draws are part of
 * what a seed reproduces. The loop ends when the inputs are used up or the log has a new fault.
 */
#include "drive/monkey.h"

#include "drive/Session.h"
#include "drive/inspect.h"
#include "drive/player/Player.h"

namespace drive {

using namespace engine;

namespace {

Point anywhere(Session& session) {
    const Rect& screen = session.runtime().display.screen();
    // Braces fix the order of the draws, left before right; plain call arguments would leave it to
    // the compiler.
    return {session.random.real(screen.left, screen.right), session.random.real(screen.top, screen.bottom)};
}

Duration upTo(Session& session, double milliseconds) {
    return Duration(session.random.real(0, milliseconds));
}

void tapAnywhere(Session& session) {
    session.tap(anywhere(session));
}

bool leadsDeeper(const DisplayObject* button) {
    constexpr std::string_view names[] = {"playButton",  "primaryButton", "stateButton", "resumeButton",
                                          "dailyButton", "giftButton",    "share",       "answer"};
    return std::ranges::count(names, button->name) > 0;
}

/// Blind taps alone would seldom get far into the menus, and a fair choice of buttons would seldom get out of them.
Point onAButton(Session& session) {
    auto buttons = liveButtons(session);
    if (session.random.real() < 0.9)
        std::erase_if(buttons, [](const DisplayObject* button) { return button->name == "pauseBtn"; });
    // Half the time only buttons that lead deeper stay in the draw; any_of keeps the list from
    // being emptied when there are none.
    if (session.random.real() < 0.5 && std::ranges::any_of(buttons, leadsDeeper))
        std::erase_if(buttons, std::not_fn(leadsDeeper));
    return buttons.empty() ? anywhere(session) : touchPoint(*session.random.pick(buttons));
}

void tapAButton(Session& session) {
    session.tap(onAButton(session));
}

void tapAButtonTwice(Session& session) {
    const Point point = onAButton(session);
    session.tap(point);
    session.tap(point);
}

// The second finger stays down during an ordinary tap. tapAButton draws afresh, so both may land
// on the same button.
void pressTwoButtonsAtOnce(Session& session) {
    constexpr int secondFinger = 1;
    const Point held = onAButton(session);
    Input& input = session.runtime().input;
    input.post(Touch{.id = secondFinger, .phase = Touch::Phase::began, .position = held});
    tapAButton(session);
    input.post(Touch{.id = secondFinger, .phase = Touch::Phase::ended, .position = held});
    session.step();
}

void drag(Session& session) {
    const Point from = anywhere(session);
    const Point to = anywhere(session);
    session.drag(from, to, upTo(session, 400));
}

void pressBack(Session& session) {
    session.back();
}

void leaveAndComeBack(Session& session) {
    // A moment, time for a gift, time for a daily reward, and a date that is set back.
    constexpr double longestHours[] = {0.01, 1, 48, -6};
    session.suspend();
    // In milliseconds: 48 hours allow up to 172,800,000, and 0.01 up to 36,000. The clock moves
    // between suspend and resume, so the game meets the change on its return.
    session.clock.elapsed += upTo(session, 3'600'000 * session.random.pick(longestHours));
    session.resume();
}

void wait(Session& session) {
    session.wait(upTo(session, 1500));
}

/// Blind taps would seldom win a mission, and short spells seldom a rank.
void playAWhile(Session& session) {
    if (sceneName(session) != "gameScene")
        return tapAButton(session);
    constexpr double longSpells = 0.3;
    Player(session, flawless).play(upTo(session, session.random.real() < longSpells ? 300'000 : 12'000));
}

void answer(Session& session) {
    if (const auto labels = session.services().openButtons(); !labels.empty())
        session.services().answer(session.random.pick(labels));
    session.step();
}

struct Habit {
    int percent;
    void (*act)(Session&);
};

// The percentages must add up to 100, or some rolls would do nothing or the last habits would come
// too seldom. A roll of 55 goes to 26, 1, then -3, and so lands on tapAButtonTwice.
constexpr Habit habits[] = {{29, tapAnywhere}, {25, tapAButton}, {4, tapAButtonTwice},  {4, pressTwoButtonsAtOnce},
                            {10, drag},        {4, pressBack},   {2, leaveAndComeBack}, {17, wait},
                            {4, answer},       {1, playAWhile}};

void actOnce(Session& session) {
    int roll = session.random.between(1, 100);
    for (const Habit& habit : habits) {
        roll -= habit.percent;
        if (roll <= 0)
            return habit.act(session);
    }
}

} // namespace

void monkey(Session& session, int inputs) {
    session.resume();
    // Only faults newer than the call stop it. One input is one habit, however long that takes.
    for (const int faults = session.log.faults(); inputs > 0 && session.log.faults() == faults; --inputs) {
        actOnce(session);
        if (session.hasExited())
            session.restart();
    }
}

} // namespace drive
