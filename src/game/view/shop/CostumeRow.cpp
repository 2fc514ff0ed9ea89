/*
 * Keeps the costumes as columns in the order they were added. The selection is stored from 0,
 * while callers count from 1. Selecting shrinks every button, enlarges one and then calls the
 * virtual saveSelected, so a subclass can refuse to save a costume that is nevertheless selected.
 */
#include "game/view/shop/CostumeRow.h"

#include "game/controller/Button.h"
#include "game/controller/cAvatarButton.h"
#include "game/utils/wardrobe.h"

namespace game {

namespace {

/// A figure this wide fills a column when it is selected.
constexpr float figureWidth = 202;
constexpr float unselectedScale = 0.7f;

} // namespace

// A match in the third column gives 3. An unset choice equals no skin, so it gives nullopt just as
// a skin outside the row does.
std::optional<int> CostumeRow::chosenIndex() const {
    const auto chosen = root.data.get(keys::chosenCostume);
    const auto found =
        std::ranges::find_if(avatarList_, [&](const Column& column) { return column.costume->skin == chosen; });
    return found == avatarList_.end() ? std::nullopt : std::optional<int>(found - avatarList_.begin() + 1);
}

// The index must lie from 1 to getCostumeTotal(), so the row can't be empty.
bool CostumeRow::selectCostume(int costumeIndex) {
    selected_ = costumeIndex - 1;
    resetScale();
    selectedButton().setScale(avatarScale());
    return saveSelected();
}

void CostumeRow::resetScale() {
    for (const Column& column : avatarList_)
        column.button->setScale(unselectedScale * avatarScale());
}

bool CostumeRow::saveSelected() {
    chooseCostume(root, selected().skin);
    return true;
}

void CostumeRow::addCostume(const Hero& hero, const Costume& costume, const Ref<Image>& still, float drop) {
    const auto button = here().newGroup(still);
    button->name = costume.skin;
    button->setScale(unselectedScale * avatarScale());
    // The total still excludes this costume, so the first button stands at 0 and the third at 2 *
    // costumeColWidth.
    button->setPosition(static_cast<float>(getCostumeTotal()) * costumeColWidth, drop * button->contentHeight());
    avatarList_.push_back({&hero, &costume, button});
    cButtonWithGrip(*button);
    // Runs after the push, so the total is now this costume's own index from 1.
    cAvatarButton(root, *button,
                  {.skin = costume.skin,
                   .hero = hero.name,
                   .info = costume.info,
                   .label = costume.label,
                   .costumeIndex = getCostumeTotal()});
}

float CostumeRow::avatarScale() const {
    return costumeColWidth / figureWidth;
}

} // namespace game
