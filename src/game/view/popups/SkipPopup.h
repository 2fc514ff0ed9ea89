#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// Offers three new states at once, for coins or for an advertisement. What it offers is settled when it is made.
class SkipPopup : public View {
public:
    /// "noButton", "yesButton" or "adButton".
    static constexpr brio::Message<Pressed> result{"skipButton"};

    explicit SkipPopup(Root& root);

    void open() { shell_.openGrowing(*content_); }
    void close() { shell_.close(); }
    /// The time until an advertisement is on offer again.
    void updateAdTime(std::string_view time);

private:
    PopupShell shell_{root, *this};
    Ref<Group> content_;
    Ref<Text> timeSkipAd_;
};

} // namespace game
