#include "game/view/popups/TriviaPopup.h"

#include "game/data/Trivia.h"
#include "game/view/backdrop.h"
#include "game/view/skeletons.h"
#include "game/view/stillOf.h"
#include "game/view/trivia/vTriviaButton.h"
#include "game/view/trivia/vTriviaMsg.h"
#include "game/view/trivia/vTriviaResult.h"
#include "game/view/vCoinButton.h"
#include "game/view/vSmallButton.h"

namespace game {

namespace {

using Look = vTriviaButton::Look;
using Result = vTriviaResult::Result;

/// The share of the screen's height at its top where the play scene shows its coins.
constexpr float coinPanelBand = 0.09f;
/// What stands on the panel keeps this share of its width to the right of the middle, clear of the binding.
constexpr float inset = 0.025f;

} // namespace

TriviaPopup::TriviaPopup(Root& root)
    : View(root), triviaData_(loadData<Trivia>(root, "data/trivia.json")), sheet_(root.atlas("img/trivia_sprites")),
      pickQuestion_(root.data.get(keys::triviaPos)) {
    setupView();
    makeTrivia();
}

void TriviaPopup::close() {
    shell_.close(easing::linear, [this] { root.dispatcher.allowTouches(); });
}

void TriviaPopup::setupView() {
    const auto dimmer = shell_.addDimmer();
    shell_.addBackground(dimmer, onTap([this] { root.dispatcher.send(result); }));

    const auto popupBkg = here().newImage("img/trivia_bkg.png");
    fitWidth(*popupBkg, 0.95f * W);
    // A tablet is too short for the book at its full width: it stands smaller there, clear of the coin panel at the
    // top, and the dimmer still covers the screen.
    const float fit = std::min(1.f, (1 - 2 * coinPanelBand) * H / popupBkg->contentHeight());
    setScale(fit);
    dimmer->setScale(1 / fit);
    const Size panel{popupBkg->contentWidth(), popupBkg->contentHeight()};

    const auto skipButton = add<vSmallButton>("Skip", "square");
    fitWidth(*skipButton, 0.15f * W);
    skipButton->setPosition(0.44f * panel.width, 0.48f * panel.height);
    shell_.addButton(skipButton, "skip", onTap([this] { nextTrivia(true); }));
    skipLabel_ = skipButton->label;

    triviaBox_ = add<vTriviaMsg>();
    fitWidth(*triviaBox_, 0.9f * panel.width);
    triviaBox_->setPosition(inset * panel.width, -0.25f * panel.height);

    setupAnswers(panel);
    labelTxt_ = here().newText({.font = cartonSix,
                                .fontSize = 70,
                                .position = {-0.45f * panel.width, -0.45f * panel.height},
                                .anchor = {0, 0.5}});
    setupScore(panel);
    setupResults(panel);
    setupReward(panel);

    setPosition(root.center());
    z = 14;
}

void TriviaPopup::setupAnswers(Size panel) {
    answerGroup_ = here().newGroup();
    for (int index = 1; index <= QuestionGroup::mostChoices; ++index) {
        const auto button = answers_.emplace_back(root.make<vTriviaButton>(sheet_, index));
        answerGroup_->insert(button);
        shell_.addButton(button, "answer", onTap([this, &tapped = *button] { judge(tapped); }));
    }
    // Centred once and for all: anchored on its bounds, the grid would shift whenever a pressed button grows.
    answerGroup_->setPosition(Point(inset * panel.width, 0.075f * panel.height) -
                              answerGroup_->localBounds()->center());
}

void TriviaPopup::setupScore(Size panel) {
    const auto earnedTxt = here().newText("COINS EARNED: ", cartonSix, 60);
    earnedTxt->anchorX = 0;
    earnedTxt->setPosition(-0.45f * panel.width, 0.43f * panel.height);

    const auto coin = root.display.newImage("img/icon_coin.png", {}, {1, 0.5});
    rewardTxt_ = root.display.newText("0", cartonSix, 60);
    rewardTxt_->anchorX = 0;
    here().newGroup(coin, rewardTxt_)->setPosition(earnedTxt->x + earnedTxt->width() + coin->width(), earnedTxt->y);

    const auto resultGroup = here().newGroup();
    resultGroup->anchorChildren = true;
    resultGroup->setPosition(inset * panel.width, 0.305f * panel.height);
    for (int i = 0; i < TRIVIA_TOTAL; ++i) {
        const auto mark = results_.emplace_back(root.make<vTriviaResult>(sheet_));
        mark->x = 1.1f * mark->contentWidth() * static_cast<float>(i);
        resultGroup->insert(mark);
    }
}

void TriviaPopup::setupResults(Size panel) {
    const auto title = here().newGroup(root.display.newText("GOOD JOB", cartonSix, 100));
    for (const float side : {-0.3f, 0.3f})
        title->insert(newTitleStar(root, side * W, 0.15f * W));
    title_ = title;
    title_->y = -0.32f * panel.height;

    electionButton_ = here().newGroup(stillOf(sheet_, "btn_triva_ec"));
    fitWidth(*electionButton_, 0.35f * W);
    electionButton_->y = 0.16f * panel.height;
    shell_.addButton(electionButton_, "election", onTap([this] { root.dispatcher.send(result, {"election"}); }));
    title_->alpha = electionButton_->alpha = 0;
}

void TriviaPopup::setupReward(Size panel) {
    burst_ = newSkeleton(root, "burst", {.defaultAnimation = "appear", .loop = Loop::yes});
    insert(burst_);
    reward_ = add<vCoinButton2>(TRIVIA_REWARD, "circle_correct", "000"_rgb);
    burst_->y = reward_->y = 0.075f * panel.height;
    burst_->alpha = reward_->alpha = 0;
}

const QuestionGroup& TriviaPopup::triviaInfo() const {
    return triviaData_.QuestionGroups[pickQuestion_ - 1];
}

void TriviaPopup::makeTrivia() {
    const bool hasNext = pickQuestion_ >= 0 && pickQuestion_ < std::ssize(triviaData_.QuestionGroups);
    pickQuestion_ = hasNext ? pickQuestion_ + 1 : 1;

    const QuestionGroup& group = triviaInfo();
    labelTxt_->setText(group.Title);
    triviaBox_->ask(group.Question);
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        answers_[i]->setState(Look::open);
        answers_[i]->isVisible = i < group.Choices.size();
        if (answers_[i]->isVisible)
            answers_[i]->setChoice(group.Choices[i]);
    }
}

void TriviaPopup::judge(vTriviaButton& tapped) {
    // The answers can still be touched while they fade out for the results.
    if (currentQuestion_ > TRIVIA_TOTAL)
        return;
    shell_.disableButtons();
    const std::string& answer = triviaInfo().Answer;
    for (const auto& button : answers_)
        button->setState(button->choice() == answer ? Look::ghost : Look::clear);

    const bool right = tapped.choice() == answer;
    tapped.setState(right ? Look::correct : Look::wrong);
    results_[currentQuestion_ - 1]->setResult(right ? Result::correct : Result::wrong);
    if (right)
        giveReward();
    else
        root.audio.sfx(SFX.triviaWrong);
    scope().after(1500ms, [this] { nextTrivia(); });
}

void TriviaPopup::giveReward() {
    root.audio.sfx(SFX.triviaCorrect);
    rewardTxt_->setText(++correctAns_ * TRIVIA_REWARD);
    root.dispatcher.send(GAME.giveReward, {.amount = TRIVIA_REWARD});
    // As a quit would leave them; only the end of the quiz moves its place in the questions on.
    root.data.save();

    fitWidth(*reward_, 0.1f * W);
    const float startScale = reward_->xScale;
    scope().to(*reward_, {.time = 250ms, .easing = easing::outQuad, .scale = 2 * startScale, .alpha = 1}, [=, this] {
        burst_->alpha = 1;
        root.audio.sfx(SFX.spendMoney);
        root.audio.sfx(SFX.triviaReward);
        scope().after(750ms, [=, this] {
            burst_->alpha = 0;
            scope().to(*reward_, {.time = 250ms, .easing = easing::outQuad, .scale = startScale, .alpha = 0});
        });
    });
}

void TriviaPopup::nextTrivia(bool skipped) {
    shell_.enableButtons();
    if (currentQuestion_ > TRIVIA_TOTAL) {
        root.audio.sfx(SFX.triviaDone);
        root.dispatcher.send(result, {"close", correctAns_, triviaInfo().Prize});
        return;
    }
    if (skipped) {
        root.audio.sfx(SFX.triviaSkip);
        results_[currentQuestion_ - 1]->setResult(Result::skipped);
    }
    if (++currentQuestion_ <= TRIVIA_TOTAL)
        makeTrivia();
    else
        finishTrivia();
}

void TriviaPopup::finishTrivia() {
    triviaBox_->showScore(correctAns_);
    root.audio.sfx(correctAns_ > 0 ? SFX.triviaGood : SFX.triviaBad);
    if (correctAns_ > 0)
        scope().to(*title_, {.time = 250ms, .delay = 250ms, .easing = easing::outQuad, .alpha = 1});
    scope().to(*answerGroup_, {.time = 250ms, .easing = easing::outQuad, .alpha = 0});
    scope().to(*triviaBox_, {.time = 500ms, .easing = easing::outQuad, .y = -0.075f * H});
    scope().to(*electionButton_, {.time = 250ms, .easing = easing::outQuad, .alpha = 1});
    skipLabel_->setText("Done");
    root.data.set(keys::triviaPos, pickQuestion_);
    root.data.save();
}

} // namespace game
