#pragma once

#include "brio/bus/Record.h"
#include "engine/Geometry.h"

namespace engine {
class DisplayObject;
}

/// The game's namespaces on the bus, and what their phases carry. Texts in a payload last only for the delivery.
namespace game {

using brio::Phase;

struct GiveReward {
    enum class Kind { coin, treasure };

    Kind reward = Kind::coin;
    /// Negative to charge; for a treasure, what the chest drew.
    int amount = 0;
};

struct HitterActive {
    bool active = false;
};

struct Crush {
    bool isTrap = false;
    bool isBaby = false;
    engine::Point at;
};

struct HitDebris {
    /// A hit in the sweet spot.
    bool multi = false;
    engine::Point at;
};

struct NextDebris {
    bool isDebris = false;
    bool showScore = false;
};

/// The shield, or double points.
enum class Power { bubble, doublePoints };

struct PowerOn {
    Power type = Power::bubble;
    bool noCatch = false;
};

struct PowerOff {
    Power type = Power::bubble;
};

struct BonusCrush {
    std::string_view avatarName;
};

struct CrushCandidate {
    std::string_view avatarName;
    engine::Point at;
};

inline constexpr struct GameNamespace {
    static constexpr std::string_view name = "game_event";
    Phase<> init{name, "init"};
    Phase<> levelContinue{name, "levelContinue"};
    Phase<> gameOver{name, "gameOver"};
    Phase<Crush> crush{name, "crush"};
    Phase<engine::Point> dust{name, "dust"};
    Phase<> pause{name, "pause"};
    Phase<> resume{name, "resume"};
    Phase<> avatarResume{name, "avatarResume"};
    Phase<HitDebris> hitDebris{name, "hitDebris"};
    Phase<> bonusMode{name, "bonusMode"};
    Phase<BonusCrush> bonusCrush{name, "bonusCrush"};
    Phase<NextDebris> nextDebris{name, "nextDebris"};
    Phase<> openGift{name, "openGift"};
    Phase<> removeDebris{name, "removeDebris"};
    Phase<HitterActive> hitterActive{name, "hitterActive"};
    Phase<engine::Point> disappear{name, "disappear"};
    Phase<PowerOn> powerup{name, "powerup"};
    Phase<PowerOff> poweroff{name, "poweroff"};
    Phase<> collect{name, "collect"};
    Phase<> bonusFinish{name, "bonusFinish"};
    Phase<CrushCandidate> crushCandidate{name, "crushCandidate"};
    Phase<> treasure{name, "treasure"};
    Phase<> unlockAvatar{name, "unlockAvatar"};
    Phase<GiveReward> giveReward{name, "giveReward"};
    Phase<> transition{name, "transition"};
    Phase<> crushPie{name, "crushPie"};
    Phase<> crushChest{name, "crushChest"};
    Phase<engine::Point> bubbleBurst{name, "bubbleBurst"};
    Phase<> removeCurrent{name, "removeCurrent"};
    Phase<> forceStep{name, "forceStep"};
    Phase<> adReset{name, "adReset"};
    Phase<> adCoins{name, "adCoins"};
} GAME;

struct CostumeSelected {
    engine::DisplayObject* target = nullptr;
    std::string_view skin, hero, info, label;
    /// From 1.
    int costumeIndex = 1;
};

struct SetIndex {
    enum class Axis { x, y };

    /// From 1.
    int index = 1;
    Axis dir = Axis::x;
};

struct HeroState {
    bool isDisabled = false;
    bool isSecret = false;
    std::string_view hero;
    /// How many of the hero's costumes are unlocked.
    int collected = 0;
};

inline constexpr struct AvatarlistNamespace {
    static constexpr std::string_view name = "avatarlist_event";
    Phase<CostumeSelected> select{name, "select"};
    Phase<SetIndex> setIndex{name, "setIndex"};
    Phase<> scrollHeroes{name, "scrollHeroes"};
    Phase<HeroState> heroState{name, "heroState"};
    Phase<> heroBuy{name, "heroBuy"};
} AVATARLIST;

inline constexpr struct AvatarNamespace {
    static constexpr std::string_view name = "avatar_event";
    Phase<> panic{name, "panic"};
    Phase<> babyGood{name, "babyGood"};
    Phase<> babyCry{name, "babyCry"};
} AVATAR;

inline constexpr struct AndroidNamespace {
    static constexpr std::string_view name = "android_event";
    Phase<> back{name, "back"};
    Phase<> election{name, "election"};
    Phase<> credits{name, "credits"};
} ANDROID;

inline constexpr struct AccessNamespace {
    static constexpr std::string_view name = "access_event";
    Phase<> storage{name, "storage"};
    Phase<> location{name, "location"};
} ACCESS;

/// A popup's answer. The name is empty for a tap on its background.
struct Pressed {
    std::string_view buttonName;
};

struct ContinuePressed {
    std::string_view buttonName;
    /// With "coinButton": the price, whether or not the player has it.
    int cost = 0;
    /// With "overButton": the state's rank.
    int level = 0;
};

/// The continue popup's answer. The offer: "coinButton", "watchButton", "skipButton", "bkgButton", and "failButton"
/// when its time is up. A won state: "nextButton" and "electionButton". And "overButton" when it is time for the
/// game-over hub.
inline constexpr brio::Message<ContinuePressed> continuePopupResult{"continueButton"};

} // namespace game
