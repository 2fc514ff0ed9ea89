/*
 * Plays the trivia popup in a driven session of the game and checks its data, its rewards, its way
 * through the question list and its layout. The fixture stores a start position, opens the popup
 * and gathers what the bus reports: rewards in a coin sum, pressed buttons in a list of tuples.
 * The tests tap at points taken from shown objects and let the popup's transitions run in between,
 * so the order of taps and waits belongs to each scenario. The layout tests start a new session
 * per screen size and compare the bounds of the popup's parts.
 */
#include "game/data/Trivia.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/view/popups/TriviaPopup.h"
#include "game/view/trivia/vTriviaButton.h"
#include "game/view/trivia/vTriviaMsg.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

using namespace game;
using namespace testing;

namespace {

class Quiz : public Test {
protected:
    // The position has to be stored before the popup is made, since that decides the first
    // question, and both listeners must be in place before the first tap, or a reward or a press
    // would go uncounted. The position may lie outside the list.
    void open(int position) {
        session.waitUntil([this] { return drive::sceneName(session) == "pickCandidate"; });
        root.data.set(keys::triviaPos, position);
        root.dispatcher.subscribe(root.scope, GAME.giveReward,
                                  [this](const GiveReward& gift) { coins += gift.amount; });
        root.dispatcher.subscribe(root.scope, TriviaPopup::result, [this](const TriviaPressed& pressed) {
            results.emplace_back(pressed.buttonName, pressed.answers, pressed.prize);
        });
        root.make<TriviaPopup>()->open();
        session.wait(250ms);
    }

    // The name must belong to something on the screen at that moment, because the result of the
    // search is dereferenced at once.
    void tap(std::string_view name) { session.tap(drive::touchPoint(*drive::findShown(session, name))); }

    /// Where a right or a wrong answer to `group` stands.
    Point choice(const QuestionGroup& group, bool right) {
        // The comparison with `right` serves both cases: true picks the button that carries the
        // answer, false the first that does not. So false also matches buttons of another
        // question, and only true proves that `group` is the one on the screen.
        for (const DisplayObject* object : drive::liveButtons(session))
            if (const auto* button = dynamic_cast<const vTriviaButton*>(object);
                button && (button->choice() == group.Answer) == right)
                return drive::touchPoint(*button);
        throw std::runtime_error("No such answer to " + group.Question);
    }

    // The two references below are bound through the session, so it has to be declared before
    // them.
    drive::Session session;
    Root& root = session.app().root;
    const std::vector<QuestionGroup>& groups = loadData<Trivia>(root, "data/trivia.json").QuestionGroups;
    int coins = 0;
    std::vector<std::tuple<std::string, int, std::string>> results;
};

} // namespace

TEST_F(Quiz, EveryQuestionHasOneRightChoiceAndACard) {
    for (const QuestionGroup& group : groups) {
        // The right answer is found by its text, so a second choice with the same text would make
        // two buttons right.
        EXPECT_EQ(std::ranges::count(group.Choices, group.Answer), 1) << group.Question;
        EXPECT_LE(std::ssize(group.Choices), QuestionGroup::mostChoices) << group.Question;
        EXPECT_TRUE(root.runtime.files.exists("img/promo/" + group.Prize, engine::Folder::resource)) << group.Prize;
    }
}

TEST_F(Quiz, PaysOnceForARightAnswerAndWrapsAroundTheFile) {
    // Starting at the last question makes the second one come from the front of the list.
    open(static_cast<int>(groups.size()) - 1);
    const Point right = choice(groups.back(), true);
    session.tap(right);
    // The second tap and the skip come before the popup has moved on. They may neither pay again
    // nor use up a question.
    session.tap(right);
    tap("skip");
    session.wait(1500ms);
    session.tap(choice(groups[0], false));
    session.wait(1550ms);
    EXPECT_EQ(root.data.get(keys::triviaPos), std::ssize(groups) - 1) << "only a finished quiz moves on";

    // This throws unless the second question of the file is up, which confirms that the early skip
    // was not counted. The point is taken while the button is live and tapped after the skip, when
    // the answer must no longer score: the result stays at 1 of 3.
    const Point fading = choice(groups[1], true);
    tap("skip");
    session.tap(fading);
    session.wait(600ms);
    EXPECT_THAT(drive::visibleTexts(session), IsSupersetOf({"You got 1/3 Questions Right!", "GOOD JOB", "Done", "20"}));
    EXPECT_EQ(coins, TRIVIA_REWARD);
    // With n questions the quiz used n - 1, 0 and 1, so the next one starts at 2.
    EXPECT_EQ(root.data.get(keys::triviaPos), 2);

    results.clear();
    tap("election");
    tap("skip");
    // The same button that skipped questions now closes the popup, and its result carries the
    // prize of the last question asked.
    EXPECT_THAT(results, ElementsAre(FieldsAre("election", 0, ""), FieldsAre("close", 1, groups[1].Prize)));
    EXPECT_EQ(session.log.faults(), 0);
}

TEST_F(Quiz, StartsOverFromAPositionThatTheFileLacksAndSkipsEarnNothing) {
    open(-7);
    for (int question = 0; question < TRIVIA_TOTAL; ++question)
        tap("skip");
    session.wait(600ms);
    EXPECT_THAT(drive::visibleTexts(session), Not(Contains("GOOD JOB")));
    tap("skip");
    // From -7 the quiz falls back to question 0, so the third and last has index 2. The list was
    // not cleared before, so this also shows that skipping a question reports no result.
    EXPECT_THAT(results, ElementsAre(FieldsAre("close", 0, groups[2].Prize)));
    EXPECT_EQ(coins, 0);
}

namespace {

/// The bounds on the screen of the first shown child of that type.
template <class Part>
Rect partOf(const Group& group) {
    for (const auto& child : group.children())
        if (dynamic_cast<const Part*>(&*child) && child->isVisible)
            return child->contentBounds();
    throw std::runtime_error("no such part");
}

} // namespace

// Width by height, with ratios of about 1 to 1.78, 1.33 and 2.33, so the layout meets a middling,
// a squat and a very tall screen.
constexpr Size shapes[] = {{750, 1334}, {1536, 2048}, {1080, 2520}};

TEST(QuizLook, QuestionsStayInTheirPanelAndAnswersFillTheirButtonsWithoutLeavingThem) {
    for (const Size screen : shapes) {
        drive::Session session({.host = {.size = screen}});
        session.waitUntil([&] { return drive::sceneName(session) == "pickCandidate"; });
        Root& root = session.app().root;
        const auto groups = std::ssize(loadData<Trivia>(root, "data/trivia.json").QuestionGroups);
        for (int position = 0; position < groups; ++position) {
            root.data.set(keys::triviaPos, position);
            const auto popup = root.make<TriviaPopup>();
            session.step();
            // Only the tallest label of a question has to reach the lower bound, so a long answer
            // may be set smaller than its neighbours.
            float tallestLabel = 0;
            int panels = 0;
            for (const DisplayObject* object : drive::shownObjects(session)) {
                const std::string where =
                    fmt::format("{} x {}, question {}", screen.width, screen.height, position + 1);
                if (const auto* panel = dynamic_cast<const vTriviaMsg*>(object)) {
                    ++panels;
                    const Rect box = partOf<Image>(*panel), text = partOf<brio::Paragraph>(*panel);
                    EXPECT_LE(text.width(), 0.9f * box.width()) << where;
                    EXPECT_LE(text.height(), 0.85f * box.height()) << where;
                } else if (const auto* answer = dynamic_cast<const vTriviaButton*>(object)) {
                    const Rect button = partOf<Image>(*answer), label = partOf<Text>(*answer);
                    EXPECT_LE(label.width(), 0.8f * button.width()) << where << ": " << answer->choice();
                    tallestLabel = std::max(tallestLabel, label.height() / button.height());
                }
            }
            // Without this count a popup that shows no panel would pass, as the checks in the loop
            // would not run.
            EXPECT_EQ(panels, 1);
            EXPECT_GE(tallestLabel, 0.38f) << screen.width << " x " << screen.height << ": the answers look empty";
            // A popup left standing would add its panel and buttons to the objects of the next
            // question.
            popup->remove();
        }
    }
}

TEST(QuizLook, ThePraiseStandsClearOfTheScoreAtEveryShape) {
    for (const Size screen : shapes) {
        drive::Session session({.host = {.size = screen}});
        session.waitUntil([&] { return drive::sceneName(session) == "pickCandidate"; });
        Root& root = session.app().root;
        const std::string& answer = loadData<Trivia>(root, "data/trivia.json").QuestionGroups.front().Answer;
        root.data.set(keys::triviaPos, 0);
        root.make<TriviaPopup>()->open();
        session.wait(250ms);
        // One right answer is needed, because a quiz of skips alone shows no praise.
        for (const DisplayObject* button : drive::liveButtons(session))
            if (const auto* choice = dynamic_cast<const vTriviaButton*>(button); choice && choice->choice() == answer)
                session.tap(drive::touchPoint(*choice));
        session.wait(1550ms);
        for (int question = 2; question <= TRIVIA_TOTAL; ++question)
            session.tap(drive::touchPoint(*drive::findShown(session, "skip")));
        session.wait(600ms);

        std::optional<Rect> praise, panel;
        for (const DisplayObject* object : drive::shownObjects(session)) {
            if (const auto* text = dynamic_cast<const Text*>(object); text && text->text() == "GOOD JOB")
                praise = text->contentBounds();
            if (const auto* score = dynamic_cast<const vTriviaMsg*>(object))
                panel = partOf<Image>(*score);
        }
        // Both are dereferenced next, so the test has to stop here if either was not found.
        ASSERT_TRUE(praise && panel) << screen.width << " x " << screen.height;
        EXPECT_FALSE(praise->overlaps(*panel)) << screen.width << " x " << screen.height;
    }
}
