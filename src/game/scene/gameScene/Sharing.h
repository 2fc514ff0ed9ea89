#pragma once

#include "game/scene/gameScene/OpenPopups.h"

namespace game {

/// Lets the player pass on a picture: that of the crush, or a prize card.
class Sharing {
public:
    Sharing(Visit& visit, OpenPopups& popups) : visit_(visit), root_(visit.root), popups_(popups) {}

    /// What crushed the hero last.
    std::string shareImageId = "rock";

    void openShare();
    void openReward(std::string_view prize);

private:
    void onShareButton(std::string_view buttonName);
    void onRewardButton(std::string_view buttonName);
    void openSocial();
    void onSocialButton(std::string_view buttonName);
    /// This game's score is in it by now.
    int hiScore() const { return root_.data.get(keys::hiScore); }

    Visit& visit_;
    Root& root_;
    OpenPopups& popups_;
};

} // namespace game
