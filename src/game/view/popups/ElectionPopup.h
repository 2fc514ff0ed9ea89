#pragma once

#include "engine/host/WebViews.h"
#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

/// Election Central: links to voter information. It closes itself, and then sends `ANDROID.election`.
class ElectionPopup : public View {
public:
    /// `coveredTop`: how far below the screen's top edge something that stands over the popup reaches.
    explicit ElectionPopup(Root& root, float coveredTop = 0);

    void open();
    /// Leaves the registration page if that is shown, and else closes.
    void goBack();
    void close();

private:
    void addLinks(const brio::Atlas& sheet, float top, float bottom);
    void openPage(std::string_view event, std::string_view setting);
    void showRegistration();
    void onRemove() override;

    PopupShell shell_{root, *this};
    Ref<Image> returnButton_;
    Ref<Image> notifyButton_;
    std::unique_ptr<engine::WebView> registration_;
};

} // namespace game
