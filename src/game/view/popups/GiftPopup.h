#pragma once

#include "game/utils/CoinsDue.h"
#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace useCases {
class TimedRewardsUseCase;
}

namespace game {

/// The free gift. Making the popup takes the gift; it pays when the box has opened, and closes itself.
class GiftPopup : public View {
public:
    /// The gift service must be ready, and a gift due.
    explicit GiftPopup(Root& root);

    void open();
    /// From the payment until it closes.
    bool canBeLeft() const { return shell_.buttonsEnabled(); }
    /// Sends `GAME.forceStep` when the tutorial's next step is due.
    void close();

private:
    void addBox();
    void reveal();
    void onRemove() override;

    PopupShell shell_{root, *this};
    useCases::TimedRewardsUseCase& service_;
    /// Owed from the moment that the gift is taken.
    std::optional<CoinsDue> reward_;
    Ref<Group> coinGroup_;
    /// On the top level until the popup closes.
    Ref<DisplayObject> okButton_;
};

} // namespace game
