#pragma once

#include "game/data/Campaign.h"
#include "game/view/View.h"

namespace game {

/// Costumes side by side, the first at the origin, each a button named after its skin. One is selected, and larger.
class CostumeRow : public View {
public:
    /// From one costume to the next.
    const float costumeColWidth = 0.2f * W;

    int getCostumeTotal() const { return static_cast<int>(avatarList_.size()); }
    const std::string& getCostumeLabel() const { return selected().label; }
    const Costume& selected() const { return *avatarList_[selected_].costume; }
    const Hero& hero() const { return *avatarList_[selected_].hero; }
    /// The place of the selected costume, and of the player's chosen one if the row has it. From 1.
    int selectedIndex() const { return selected_ + 1; }
    std::optional<int> chosenIndex() const;

    /// Returns what `saveSelected` does.
    bool selectCostume(int costumeIndex);
    /// Makes the selected costume as small as the others.
    void resetScale();
    /// Makes the selected costume the player's look, if it is theirs to wear.
    virtual bool saveSelected();

protected:
    explicit CostumeRow(Root& root) : View(root) {}

    /// Every still stands on the bottom of its frame.
    static constexpr Point feet{0.5, 1};

    /// The feet go `drop` times the height of an unselected costume below the row's origin.
    void addCostume(const Hero& hero, const Costume& costume, const Ref<Image>& still, float drop);
    Group& selectedButton() const { return *avatarList_[selected_].button; }

private:
    struct Column {
        const Hero* hero;
        const Costume* costume;
        Ref<Group> button;
    };

    float avatarScale() const;

    std::vector<Column> avatarList_;
    int selected_ = 0;
};

} // namespace game
