#pragma once

#include "game/view/View.h"
#include "game/view/popups/PopupShell.h"

namespace game {

struct SocialArgs {
    int score = 0;
    int level = 1;
};

/// Offers the ways to send the share picture. Its owner calls the one that was chosen.
class SocialPopup : public View {
public:
    /// "twitter", "facebook", "instagram", "email" or "cancel".
    static constexpr brio::Message<Pressed> result{"socialButton"};

    SocialPopup(Root& root, SocialArgs args);

    const SocialArgs args;

    void open() { shell_.openGrowing(*content_); }
    void close();

    void sendTwitter();
    void sendFacebook();
    void sendInstagram();
    void sendEmail();

private:
    bool serviceIsAvailable(const std::string& service) const;
    void showAlert(std::string_view service) const;
    void postToTwitter();
    void postToFacebook();

    PopupShell shell_{root, *this};
    Ref<Group> content_;
};

} // namespace game
