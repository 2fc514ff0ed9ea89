#include "game/data/Trivia.h"
#include "drive/Session.h"
#include "drive/inspect.h"
#include "game/App.h"
#include "game/view/popups/TriviaPopup.h"
#include "game/view/trivia/vTriviaButton.h"

#include <gmock/gmock.h>

using namespace game;
using namespace testing;

namespace {

class Quiz : public Test {
protected:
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

    void tap(std::string_view name) { session.tap(drive::touchPoint(*drive::findShown(session, name))); }

    /// Where a right or a wrong answer to `group` stands.
    Point choice(const QuestionGroup& group, bool right) {
        for (const DisplayObject* object : drive::liveButtons(session))
            if (const auto* button = dynamic_cast<const vTriviaButton*>(object);
                button && (button->choice() == group.Answer) == right)
                return drive::touchPoint(*button);
        throw std::runtime_error("No such answer to " + group.Question);
    }

    drive::Session session;
    Root& root = session.app().root;
    const std::vector<QuestionGroup>& groups = loadData<Trivia>(root, "data/trivia.json").QuestionGroups;
    int coins = 0;
    std::vector<std::tuple<std::string, int, std::string>> results;
};

} // namespace

TEST_F(Quiz, EveryQuestionHasOneRightChoiceAndACard) {
    for (const QuestionGroup& group : groups) {
        EXPECT_EQ(std::ranges::count(group.Choices, group.Answer), 1) << group.Question;
        EXPECT_LE(std::ssize(group.Choices), QuestionGroup::mostChoices) << group.Question;
        EXPECT_TRUE(root.runtime.files.exists("img/promo/" + group.Prize, engine::Folder::resource)) << group.Prize;
    }
}

TEST_F(Quiz, PaysOnceForARightAnswerAndWrapsAroundTheFile) {
    open(static_cast<int>(groups.size()) - 1);
    const Point right = choice(groups.back(), true);
    session.tap(right);
    session.tap(right);
    tap("skip");
    session.wait(1500ms);
    session.tap(choice(groups[0], false));
    session.wait(1550ms);
    EXPECT_EQ(root.data.get(keys::triviaPos), std::ssize(groups) - 1) << "only a finished quiz moves on";

    const Point fading = choice(groups[1], true);
    tap("skip");
    session.tap(fading);
    session.wait(600ms);
    EXPECT_THAT(drive::visibleTexts(session), IsSupersetOf({"You got 1/3 Questions Right!", "GOOD JOB", "Done", "20"}));
    EXPECT_EQ(coins, TRIVIA_REWARD);
    EXPECT_EQ(root.data.get(keys::triviaPos), 2);

    results.clear();
    tap("election");
    tap("skip");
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
    EXPECT_THAT(results, ElementsAre(FieldsAre("close", 0, groups[2].Prize)));
    EXPECT_EQ(coins, 0);
}
