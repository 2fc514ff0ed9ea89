#pragma once

#include "game/view/View.h"

namespace game {

/// A state's badge, with its name and its rank.
class vStateButton : public View {
public:
    vStateButton(Root& root, const std::string& stateKey, std::string_view title);

    /// The rank when the badge was made.
    const int level;
    const Ref<Image> img;
    /// What the title is written on.
    const Ref<Image> ribbon;
    Ref<Text> lvlAmt;
    Ref<Image> max;
    /// The state's name, and the shadow under it.
    Ref<Text> title;
    Ref<Text> shadow;

    /// Only the tint. A number that is no rank leaves it as it is.
    void updateColor(int rank);
    /// The title with its shadow and its ribbon, which is not left empty.
    void showTitle(bool shown);
};

/// A state's rank. One that has none yet is given rank 1, without saving.
int claimRank(Root& root, const std::string& stateKey);
/// The colour of a rank from 1 to 5.
Color rankTint(int rank);

} // namespace game
