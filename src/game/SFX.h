/*
 * Gives each sound effect a compile-time name for its file path, and can hand the same table out
 * as an array. Code that plays one sound reads a member of `SFX`; code that needs them all calls
 * `allSounds`, which reinterprets the struct's bytes as an array of views. That works only while
 * every member is a `std::string_view`. The views point at string literals, so they stay valid for
 * the whole run and can be copied freely.
 */
#pragma once

#include <array>
#include <bit>
#include <string_view>

namespace game {

/// The files of the sound effects: `root.audio.sfx(SFX.sweetSpot)`. It holds nothing else.
inline constexpr struct SoundTable {
    // The path may differ from the member's name, as `selectBtn` does here, so renaming a file
    // means changing only the text.
    std::string_view selectButton = "sfx/selectBtn.mp3";
    std::string_view toggleButton = "sfx/toggleBtn.mp3";
    std::string_view disabledButton = "sfx/disabledBtn.mp3";
    std::string_view snapChar = "sfx/snapChar.mp3";
    std::string_view selectChar = "sfx/selectChar.mp3";
    std::string_view selectState = "sfx/selectState.mp3";
    std::string_view selectReplay = "sfx/selectReplay.mp3";
    std::string_view selectCancel = "sfx/selectCancel.mp3";
    std::string_view spendMoney = "sfx/spendMoney.mp3";
    std::string_view rankUp = "sfx/rankUp.mp3";
    std::string_view voting = "sfx/voting.mp3";
    std::string_view dayReward = "sfx/dayReward.mp3";
    std::string_view countMid = "sfx/countMid.mp3";
    std::string_view countEnd = "sfx/countEnd.mp3";
    std::string_view bannerEnter = "sfx/bannerEnter.mp3";
    std::string_view bannerExit = "sfx/bannerExit.mp3";
    std::string_view destroy_01 = "sfx/destroy_01.mp3";
    std::string_view destroy_02 = "sfx/destroy_02.mp3";
    std::string_view destroy_03 = "sfx/destroy_03.mp3";
    std::string_view destroy_04 = "sfx/destroy_04.mp3";
    std::string_view destroy_05 = "sfx/destroy_05.mp3";
    std::string_view crush_01 = "sfx/crush_01.mp3";
    std::string_view crush_02 = "sfx/crush_02.mp3";
    std::string_view crush_03 = "sfx/crush_03.mp3";
    std::string_view crush_04 = "sfx/crush_04.mp3";
    std::string_view crush_05 = "sfx/crush_05.mp3";
    // Five female files stand against four male ones, so the number 5 exists here and not for
    // `crushMale`.
    std::string_view crushFemale1 = "sfx/crushFemale1.mp3";
    std::string_view crushFemale2 = "sfx/crushFemale2.mp3";
    std::string_view crushFemale3 = "sfx/crushFemale3.mp3";
    std::string_view crushFemale4 = "sfx/crushFemale4.mp3";
    std::string_view crushFemale5 = "sfx/crushFemale5.mp3";
    std::string_view crushMale1 = "sfx/crushMale1.mp3";
    std::string_view crushMale2 = "sfx/crushMale2.mp3";
    std::string_view crushMale3 = "sfx/crushMale3.mp3";
    std::string_view crushMale4 = "sfx/crushMale4.mp3";
    std::string_view sweetSpot = "sfx/sweetSpot.mp3";
    // The file goes by another name, `nosweetSpot`, so search for that when tracing the asset.
    std::string_view lowPayout = "sfx/nosweetSpot.mp3";
    std::string_view missionComplete = "sfx/missionComplete.mp3";
    std::string_view missionFail = "sfx/missionFail.mp3";
    std::string_view fail_01 = "sfx/fail_01.mp3";
    std::string_view fail_02 = "sfx/fail_02.mp3";
    std::string_view fail_03 = "sfx/fail_03.mp3";
    std::string_view pauseButton = "sfx/pauseBtn.mp3";
    std::string_view crowdCheers = "sfx/crowdCheers.mp3";
    std::string_view podiumAppear = "sfx/podiumAppear.mp3";
    std::string_view powerUpDestroy = "sfx/powerUpDestroy.mp3";
    std::string_view powerUpCollect = "sfx/powerUpCollect.mp3";
    std::string_view chestLanding = "sfx/chestLanding.mp3";
    std::string_view chestDestroy = "sfx/chestDestroy.mp3";
    std::string_view chestOpen = "sfx/chestOpen.mp3";
    std::string_view pieCollect = "sfx/pieCollect.mp3";
    std::string_view pieDestroy = "sfx/pieDestroy.mp3";
    std::string_view eagleExplode = "sfx/eagleExplode.mp3";
    std::string_view eagleSquawk = "sfx/eagleSquawk.mp3";
    std::string_view agentsAppear = "sfx/agentsAppear.mp3";
    // The only `.wav` in the table, so a path can't be built by adding `.mp3` to a name.
    std::string_view bubblePop = "sfx/bubblePop.wav";
    std::string_view giftReward = "sfx/giftReward.mp3";
    std::string_view highScore = "sfx/highScore.mp3";
    std::string_view triviaBad = "sfx/triviaBad.mp3";
    std::string_view triviaCorrect = "sfx/triviaCorrect.mp3";
    std::string_view triviaDone = "sfx/triviaDone.mp3";
    std::string_view triviaGood = "sfx/triviaGood.mp3";
    std::string_view triviaReward = "sfx/triviaReward.mp3";
    std::string_view triviaSkip = "sfx/triviaSkip.mp3";
    std::string_view triviaWrong = "sfx/triviaWrong.mp3";
    std::string_view babyCry = "sfx/babyCry.mp3";
    std::string_view babyKiss = "sfx/babyKiss.mp3";
    std::string_view babyLaugh = "sfx/babyLaugh.mp3";
    std::string_view babyTap = "sfx/babyTap.mp3";
    std::string_view babyToss = "sfx/babyToss.mp3";
    std::string_view babyVomit = "sfx/babyVomit.mp3";
} SFX;

// Returns the paths in declaration order, `selectBtn` first and `babyVomit` last. The length comes
// from the sizes: with views of 16 bytes, 71 members take 1136 bytes and 1136 / 16 gives 71, so a
// new member is counted without a change here. `std::bit_cast` needs equal sizes and trivially
// copyable types, so a `std::string` member would stop the build.
inline auto allSounds() {
    return std::bit_cast<std::array<std::string_view, sizeof SFX / sizeof(std::string_view)>>(SFX);
}

} // namespace game
