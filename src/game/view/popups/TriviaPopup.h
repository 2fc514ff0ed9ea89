#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

struct QuestionGroup;
struct Trivia;
class vTriviaButton;
class vTriviaMsg;
class vTriviaResult;

struct TriviaPressed {
    /// "close" for the finished quiz, "election", or empty for the background.
    std::string_view buttonName;
    /// With "close": the right answers, and the card for a `RewardPopup`.
    int answers = 0;
    std::string_view prize;
};

/// A short quiz on elections, which pays for each right answer through `GAME.giveReward`.
class TriviaPopup : public View {
public:
    static constexpr brio::Message<TriviaPressed> result{"triviaButton"};

    explicit TriviaPopup(Root& root);

    void open() { shell_.open(); }
    /// Lifts the touch blocker once it has faded.
    void close();

private:
    void setupView();
    void setupAnswers(Size panel);
    void setupScore(Size panel);
    void setupResults(Size panel);
    void setupReward(Size panel);

    const QuestionGroup& triviaInfo() const;
    void makeTrivia();
    void judge(vTriviaButton& tapped);
    void giveReward();
    void nextTrivia(bool skipped = false);
    void finishTrivia();

    PopupShell shell_{root, *this};
    const Trivia& triviaData_;
    const brio::Atlas sheet_;
    /// The place of the shown question in the file, and in this quiz. Both count from 1.
    int pickQuestion_;
    int currentQuestion_ = 1;
    int correctAns_ = 0;

    std::vector<Ref<vTriviaButton>> answers_;
    std::vector<Ref<vTriviaResult>> results_;
    Ref<vTriviaMsg> triviaBox_;
    Ref<Text> labelTxt_, rewardTxt_, skipLabel_;
    Ref<Group> answerGroup_;
    Ref<DisplayObject> title_, electionButton_, burst_, reward_;
};

} // namespace game
