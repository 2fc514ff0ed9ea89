#pragma once

#include "game/data/Field.h"

namespace game {

struct QuestionGroup {
    static constexpr int mostChoices = 4;

    std::string Title;
    std::string Question;
    std::vector<std::string> Choices;
    std::string Answer;
    /// A file in "img/promo/": the card of a quiz that ends on this question.
    std::string Prize;

    static QuestionGroup read(const Field& field);
};

/// "data/trivia.json".
struct Trivia {
    /// In the order in which they are asked, round and round.
    std::vector<QuestionGroup> QuestionGroups;

    static Trivia read(const Field& file);
};

} // namespace game
