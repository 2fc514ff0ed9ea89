#pragma once

#include "game/view/View.h"

namespace game {

/// The quiz's panel, for a question and in the end for the score.
class vTriviaMsg : public View {
public:
    explicit vTriviaMsg(Root& root);

    void ask(std::string_view question);
    void showScore(int correct);

private:
    void setMessage(std::string_view text);

    Ref<Image> bkg_;
    Ref<Text> titleTxt_;
    Ref<brio::Paragraph> msgTxt_;
};

} // namespace game
