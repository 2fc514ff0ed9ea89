#pragma once

#include "game/scene/gameScene/Visit.h"

namespace game {

class TutorialPopup;

/// Holds play behind the card of the present tutorial step, until the next touch.
class TutorialCard {
public:
    explicit TutorialCard(Visit& visit) : visit_(visit) {}

    /// Does `next` once the card is dismissed; at once, if the card isn't wanted or has been seen.
    void showBefore(bool wanted, Callback next);
    bool isOpen() const { return card_ != nullptr; }
    void dismiss();

private:
    Visit& visit_;
    Ref<TutorialPopup> card_;
    Callback next_;
};

} // namespace game
