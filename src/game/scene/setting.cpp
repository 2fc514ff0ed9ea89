/*
 * Runs the settings screen, from sound and credits to wiping the data and restoring purchases. The
 * panel's buttons announce their names through settingButton, and onSettingButton turns each name
 * it knows into an action. Reset and restore first pass through confirm, which runs its callback
 * for the alert's second button only. The back key leads to the title unless inCredits_ says that
 * the credits are open. Restoring is tied to the root rather than to this scene, so it can finish
 * after the player has moved on.
 */
#include "game/scene/setting.h"

#include "engine/host/Dialogs.h"
#include "engine/host/Mail.h"
#include "engine/host/Services.h"
#include "game/utils/wardrobe.h"
#include "game/view/SoundSwitches.h"
#include "game/view/popups/CreditsPopup.h"
#include "game/view/popups/DialogPanel.h"
#include "plugins/Leaderboards/Leaderboards.h"
#include "plugins/Store/Store.h"

namespace game {

setting::setting(Root& root) : MenuScene(root) {
    bind("onReturn", onClick([this] { returnToTitle(); }));
    bind("onLogout", onTap([&root] { root.Leaderboards().googleLogout(); }));
    bind("onRestore", onClick([this] {
             confirm("Restore Purchases?", "Would you like to restore purchases?", {"No", "Yes"},
                     [this] { restorePurchases(); });
         }));

    brio::Dispatcher& bus = root.dispatcher;
    bus.subscribe(staying(), settingButton, [this](const Pressed& pressed) { onSettingButton(pressed.buttonName); });
    bus.subscribe(staying(), plugins::logoutEvent, [this] { stage().get("logoutButton")->isVisible = false; });
    // Clears the flag that onSettingButton sets on opening the credits. Until this message
    // arrives, the back key does nothing here and the Credits button opens no second popup.
    bus.subscribe(staying(), ANDROID.credits, [this] { inCredits_ = false; });
    bus.subscribe(staying(), ANDROID.back, [this] {
        if (!inCredits_)
            returnToTitle();
    });
}

void setting::build(const SceneParameters&) {
    addBackground();
    addPanel();
    stage().get("logoutButton")->isVisible = root.platform.android && root.Leaderboards().isInitialized();
}

void setting::addPanel() {
    const auto panel = root.make<DialogPanel>("GAME SETTINGS");
    const auto inPanel = root.display.in(panel);

    // The name is kept as a view inside the click handler, so it has to outlive the button; the
    // string literals passed below do. A column counts from the panel's middle, and the factor
    // 1.12 leaves 12% of a button's width between neighbours.
    const auto addButton = [&](std::string_view label, std::string_view name, float column) {
        const auto button = inPanel.make<vSmallButton>(root, label, "mini");
        button->name = name;
        button->setScale(0.8f);
        button->setPosition(column * 1.12f * button->contentWidth(),
                            0.5f * panel->groupBkg->height() - 0.9f * button->contentHeight());
        cButtonEnlarge(*button, onClick([this, name] { root.dispatcher.send(settingButton, {name}); }));
    };
    addButton("Credits", "creditsButton", -1);
    addButton("Help", "helpButton", 0);
    addButton("Reset", "resetButton", 1);

    const auto switches = inPanel.make<SoundSwitches>(root, settingButton, SoundSwitches::Click::yes);
    // The toggles' own handlers are wrapped in the scene's guard here, since they are set directly
    // on the buttons rather than through onClick or bind.
    for (const auto& toggle : {switches->soundToggle, switches->musicToggle})
        buttonOf(*toggle->btn).delegate = staying().guard(switches->onToggle());

    // Scaled only after the buttons and switches are in, because their positions were worked out
    // from the panel's unscaled size.
    fitWidth(*panel, 0.8f * W);
    panel->setPosition(root.center());
    place(panel, 3);
}

void setting::onSettingButton(std::string_view buttonName) {
    if (buttonName == "creditsButton") {
        // The exchange tests and sets the flag in one step: a first press finds false and opens
        // the popup, a second finds true and does nothing.
        if (!std::exchange(inCredits_, true))
            add<CreditsPopup>()->open();
    } else if (buttonName == "helpButton") {
        root.services.mail.compose({.to = root.runtime.settings["links.support"],
                                    .subject = "Hustings Havoc",
                                    .body = "Comment/Question/Suggestion?"});
    } else if (buttonName == "resetButton") {
        confirm("Reset Data?",
                "Are you sure you want to completely reset all your data? This is not undoable! "
                "You will be able to restore any non-consumable in-app purchases.",
                {"No way!", "Yes, I get it"}, [this] { resetData(); });
    } else if (buttonName == "turnOnMusic") {
        // The channel now playing is silenced first, so the menu music does not fade in over
        // leftover background sound.
        root.runtime.audio.channel(root.audio.currentBackgroundChannel).setVolume(0);
        root.audio.crossfadeBackground(menuMusic);
    }
}

// The buttons count from 0, so with "No" and "Yes" only "Yes" gives 1 and runs the action. An
// empty answer, with no button pressed, also differs from 1 and does nothing.
void setting::confirm(std::string heading, std::string question, std::vector<std::string> buttons, Callback action) {
    root.services.dialogs.showAlert({std::move(heading), std::move(question), std::move(buttons)},
                                    staying().guard([action = std::move(action)](std::optional<int> pressed) {
                                        if (pressed == 1)
                                            action();
                                    }));
}

// The volume and the two sound switches survive a reset. They must be read before data.reset() and
// written back after it, or the reset would take them too. The game then starts over at the choice
// of a candidate.
void setting::resetData() {
    brio::Data& data = root.data;
    const double volume = data.get(keys::volume);
    const bool sfx = data.get(keys::sfx);
    const bool music = data.get(keys::music);
    data.reset();
    data.set(keys::volume, volume);
    data.set(keys::sfx, sfx);
    data.set(keys::music, music);
    root.renderScene("pickCandidate");
}

/// The store may answer after the player has left this scene, so all of it belongs to the root.
void setting::restorePurchases() {
    if (root.platform.simulator)
        return;
    // Holds only the dialogs and not the scene, as both the timer and the store's answer may call
    // it later.
    const auto stopWaiting = [&dialogs = root.services.dialogs] { dialogs.setActivityIndicator(false); };
    root.services.dialogs.setActivityIndicator(true);
    // Limits the wait to ten seconds when no successful answer comes. A failed result returns
    // early below and leaves the indicator to this timer.
    const Handle patience = root.scope.after(10s, stopWaiting);
    root.Store().restore(root.scope.guard([&root = root, stopWaiting, patience](const plugins::Store::Result& result) {
        if (!result.success)
            return;
        // Saves only when unlockBought reports true for the product.
        if (unlockBought(root, result.transaction.productIdentifier))
            root.data.save();
        // Without the cancel, the timer would still fire and could hide an activity indicator that
        // something else had put up by then.
        patience.cancel();
        stopWaiting();
    }));
}

} // namespace game
