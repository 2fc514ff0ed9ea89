#pragma once

#include "game/scene/gameScene/Visit.h"

namespace game {

class ContinuePopup;
class DailyPopup;
class ElectionPopup;
class GachaPopup;
class GameOverPopup;
class GenericPopup;
class GiftPopup;
class RewardPopup;
class SharePopup;
class SocialPopup;
class TriviaPopup;

/// The place of one kind of popup in the play scene. It is empty again once that popup is gone.
template <class Popup>
class PopupSlot {
public:
    explicit PopupSlot(Visit& visit) : visit_(visit) {}

    explicit operator bool() const {
        const auto popup = popup_.lock();
        return popup && !popup->isRemoved();
    }
    Popup* operator->() const { return static_cast<Popup*>(popup_.lock().get()); }

    /// Makes the popup in the scene's group, not yet open.
    template <class... Arguments>
    Popup& make(Arguments&&... arguments) {
        Popup& popup = makeOnTop(std::forward<Arguments>(arguments)...);
        visit_.sceneGroup.insert(popup);
        return popup;
    }
    /// The same, in front of the whole scene.
    template <class... Arguments>
    Popup& makeOnTop(Arguments&&... arguments) {
        // A tap that comes before it has begun to show can ask for it again, and nothing would be left to close the
        // first.
        if (*this)
            (*this)->close();
        const auto popup = visit_.root.make<Popup>(std::forward<Arguments>(arguments)...);
        visit_.scene.removeWithScene(popup);
        popup_ = popup;
        return *popup;
    }

    /// Hears the popup's answers until the next one is made, or the scene starts to leave.
    template <class Listener>
    void onResult(Listener listener) {
        answers_.cancel();
        answers_ = visit_.root.dispatcher.subscribe(visit_.scope, Popup::result, std::move(listener));
    }

    /// Closes the popup, if there is one, and forgets it at once.
    void close() {
        answers_.cancel();
        if (*this)
            static_cast<Popup&>(*std::exchange(popup_, {}).lock()).close();
    }

private:
    Visit& visit_;
    std::weak_ptr<DisplayObject> popup_;
    Handle answers_;
};

/// The popups that follow a failed mission. `continues` lies under all the others.
struct OpenPopups {
    Visit& visit;

    PopupSlot<ContinuePopup> continues{visit};
    PopupSlot<GameOverPopup> gameOver{visit};
    PopupSlot<GachaPopup> gacha{visit};
    PopupSlot<GiftPopup> gift{visit};
    PopupSlot<DailyPopup> daily{visit};
    PopupSlot<ElectionPopup> election{visit};
    PopupSlot<GenericPopup> generic{visit};
    PopupSlot<TriviaPopup> trivia{visit};
    PopupSlot<RewardPopup> reward{visit};
    PopupSlot<SharePopup> share{visit};
    PopupSlot<SocialPopup> social{visit};

    bool coverTheHub() const {
        return gacha || gift || daily || election || generic || trivia || reward || share || social;
    }
};

} // namespace game
