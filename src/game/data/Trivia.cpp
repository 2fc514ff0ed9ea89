/*
 * Reads the quiz questions in file order, refusing an empty set of them.
 */
#include "game/data/Trivia.h"

namespace game {

QuestionGroup QuestionGroup::read(const Field& field) {
    // `text` and `texts` also take numbers, so a choice of 1789 in the file becomes "1789".
    QuestionGroup group{field["Title"].text(), field["Question"].text(), field["Choices"].texts(),
                        field["Answer"].text(), field["Prize"].text()};
    field["Choices"].require(!group.Choices.empty(), "can't be empty");
    return group;
}

Trivia Trivia::read(const Field& file) {
    Trivia trivia{file["QuestionGroups"].listOf<QuestionGroup>()};
    file["QuestionGroups"].require(!trivia.QuestionGroups.empty(), "can't be empty");
    return trivia;
}

} // namespace game
