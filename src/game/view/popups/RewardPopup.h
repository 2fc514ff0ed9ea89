#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace tidemark {
class spineWrapper;
}

namespace game {

/// The quiz's prize: an envelope that opens to a card. The card becomes the share picture at once.
class RewardPopup : public View {
public:
    /// "share", "save" or "cancel".
    static constexpr brio::Message<Pressed> result{"rewardButton"};

    /// `prize` is the name of a file in "img/promo/".
    RewardPopup(Root& root, std::string_view prize);

    void open();
    void close() { shell_.close(); }
    void sendEmail();

private:
    void makePolaroid(std::string_view prize);
    void setupTitle();
    void openEnvelope();
    void onOpenGift();
    void showCard();

    PopupShell shell_{root, *this};
    Ref<tidemark::spineWrapper> spine_;
    Ref<DisplayObject> content_, polaroid_, title_, tapTxt_, openButton_;
    Ref<Text> titleTxt_;
};

} // namespace game
