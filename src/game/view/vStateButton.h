#pragma once

#include "game/view/View.h"

namespace game {

/// A state's badge, with its name and its rank. A state that has no rank yet is given rank 1.
class vStateButton : public View {
public:
    vStateButton(Root& root, const std::string& stateKey, std::string_view title);

    /// The rank when the badge was made.
    const int level;
    const Ref<Image> img;
    Ref<Text> lvlAmt;
    Ref<Image> max;

    /// Only the tint. A number that is no rank leaves it as it is.
    void updateColor(int rank);
};

/// The colour of a rank from 1 to 5.
Color rankTint(int rank);

} // namespace game
