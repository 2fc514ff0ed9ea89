#pragma once

#include "game/view/View.h"

namespace game {

/// One of the quiz's four answers, in its place in a grid of two by two.
class vTriviaButton : public View {
public:
    enum class Look {
        open,
        /// A wrong choice that wasn't tapped.
        clear,
        wrong,
        correct,
        /// The right choice, which wasn't tapped.
        ghost
    };

    /// `index` counts from 1.
    vTriviaButton(Root& root, const brio::Atlas& sheet, int index);

    const std::string& choice() const { return labelTxt_->text(); }
    void setChoice(std::string_view choice);
    void setState(Look look);

private:
    std::vector<Ref<Image>> looks_;
    Ref<Text> labelTxt_;
};

} // namespace game
