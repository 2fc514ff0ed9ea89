/*
 * Builds the list of the game's screens, each with the script that leads to it. The ways are put
 * together from shared fragments, each of which extends an earlier one, so a change to `player` or
 * `title` reaches nearly every sight. A fragment ends in a semicolon so that more can follow it.
 */
#include "drive/Sights.h"

namespace drive {

std::vector<Sight> sights() {
    // Waits for the first scene and then stores a player's data. Without that data, as in `pick`,
    // the launch leads to `pickCandidate` instead of `title`.
    const std::string player =
        R"(until scene logoSplash; set chosenAvatar "olaf_quillby"; set chosenCostume "olaf_quillby";
        set unlockedAvatars ["olaf_quillby"]; set forceTutorial 2; set useGacha true; set ratePrompt -1;
        set coins 1000; set hiScore 99999;)";
    const std::string title = player + "until button playButton; wait 500;";
    // Renders the scene directly; the `map` sight below goes there through the buttons.
    const std::string map = title + "render selectState; until button stateButton; wait 500;";
    const std::string shop = title + "tap shopButton; until scene shop; wait 500; tap olaf_quillby_beach;";
    const std::string visit = R"(render gameScene {"us_state": "vermont"};)";
    // `tutorialStep` is set before the visit so that the scene starts with it; `veteran` differs
    // from this in the step it sets.
    const std::string firstMission = title + "set tutorialStep 2;" + visit + "wait 2000;";
    const std::string crushed = firstMission + "tap 375 600; until button skipButton;";
    const std::string hub = crushed + "tap skipButton; until button giftButton; wait 500;";
    const std::string veteran = title + "set tutorialStep 11;";
    // The split between way and entrance decides what counts as already seen. `continue` takes the
    // steps of `crushed` but keeps its last two as the entrance, while `gameOver` has them all in
    // its way. In `quiz` and `prizeCard` the `player` lines run twice, since `crushed` contains
    // them: `set` takes no step, so the splash scene is still there for the second `until`, and
    // `triggerTrivia` isn't among the values set again.
    return {
        {"splash", "until scene logoSplash", "wait 500"},
        {"pick", "wait 2000", "until scene pickCandidate"},
        {"title", player + "wait 2000", "until scene title"},
        {"quit", title, "back"},
        {"gameModes", title, "tap playButton"},
        {"election", title, "tap electionButton"},
        {"promotion", title, "tap tshirtButton"},
        {"settings", title, "tap optionButton; until scene setting"},
        {"credits", title + "tap optionButton; until button creditsButton", "tap creditsButton"},
        {"map", title + "tap playButton; until button primaryButton", "tap primaryButton; until scene selectState"},
        {"earlyDraw", map, "tap skipButton"},
        {"shop", title, "tap shopButton; until scene shop"},
        {"dialog", shop, "tap buyButton"},
        {"booth", shop, "tap gachaButton"},
        {"boothPrize", shop + "tap gachaButton; wait 500", "tap buyButton; until text Unlocked:"},
        {"tutorial", map, "tap stateButton; until text TAP TO DROP"},
        {"bonusMode", veteran, visit + "until object halo"},
        {"pause", veteran + visit + "until object halo", "back"},
        {"continue", firstMission, "tap 375 600; until button skipButton"},
        {"rankUp", veteran + visit + "play expert 60", "until object newRankLvl"},
        {"stateWon", veteran + "set campaignProgress.vermont 4;" + visit + "play expert 150",
         "until button nextButton"},
        {"gameOver", crushed, "tap skipButton; until button replayButton"},
        {"replay", hub, "tap replayButton; wait 1000"},
        {"gift", hub, "tap giftButton; until button okButton"},
        {"daily", hub, "tap dailyButton"},
        {"share", hub, "tap shareButton"},
        {"shared", hub + "tap shareButton; until button save", "tap save"},
        {"quiz", player + "set triggerTrivia 1;" + crushed, "tap skipButton; until button answer"},
        {"prizeCard",
         player + "set triggerTrivia 1;" + crushed +
             "tap skipButton; until button answer; back; tap answer; until button skip; tap skip; tap answer;"
             "until text You got; until button skip",
         "tap skip; until button openButton; tap openButton; until button share"},
    };
}

} // namespace drive
