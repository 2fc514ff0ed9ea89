#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

struct Promotion {
    /// The picture, and the name of the button that accepts.
    std::string_view image;
    std::string_view yesTxt;
    std::string_view noTxt;
    /// The name of the button that declines.
    std::string_view noCallback = "cancel";

    /// What the analytics call it.
    std::string area() const;
};

inline constexpr Promotion shirtPromotion{"t_shirt_promo", "Get it!", "Skip it!", "noShirt"};
inline constexpr Promotion partnerAppPromotion{"lift_lantern_popup", "Go!", "Stay", "noApp"};
inline constexpr Promotion partnerWebPromotion{"popup_liftlantern", "Go!", "Stay", "noWeb"};

/// A promotion's picture, to accept or to decline.
class GenericPopup : public View {
public:
    /// The promotion's `image` or its `noCallback`.
    static constexpr brio::Message<Pressed> result{"popupButton"};

    GenericPopup(Root& root, const Promotion& promotion);

    const Promotion args;

    void open() { shell_.open(); }
    /// Lifts the touch blocker once the popup is gone.
    void close();

private:
    void addShirtButtons(Size picture);
    void addLabelledButtons(Size picture);
    void addButton(const Ref<DisplayObject>& button, std::string_view buttonName, float share, Point at);
    void onRemove() override;

    PopupShell shell_{root, *this};
};

} // namespace game
