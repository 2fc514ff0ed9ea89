/*
 * Checks the shipped data from two sides: that the missions, pictures and tunes it names exist and
 * fit together, and that the readers refuse broken input with a message that leads to the fault.
 * For the second, a small patch is merged into a shipped file and the result is read, so a patch
 * states just what differs. The fixture's loaded data serves both sides, since missions and sounds
 * are checked against its objects.
 */
#include "game/data/PlayData.h"

#include "game/data/Campaign.h"
#include "support/TestFramework.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace game;
using engine::Json;
using testing::ElementsAre;

class PlayDataTest : public testing::Test, public support::TestFramework {
protected:
    Json shipped(const std::string& name) { return engine::readJson(runtime.files, "data/" + name + ".json"); }

    /// A shipped file, read with `patch` merged into it; null takes a key away.
    template <class T, class... Needs>
    T patched(const std::string& name, const char* patch, const Needs&... needs) {
        Json file = shipped(name);
        // Objects merge key by key, but an array replaces the old one whole, so a patch of
        // sequences leaves none of the shipped ones.
        file.merge_patch(Json::parse(patch));
        // The name given here is the prefix of the errors that expectErrors looks for.
        return T::read(Field(std::make_shared<Json>(file), "file"), needs...);
    }

    struct Breach {
        const char* patch;
        std::string error;
    };

    // `needs` carries what a reader takes besides its own file, such as the objects whose names a
    // mission may use.
    template <class T, class... Needs>
    void expectErrors(const std::string& name, std::initializer_list<Breach> breaches, const Needs&... needs) {
        // Just the start of a message is compared, so the wording after it may change without
        // breaking a test.
        for (const Breach& breach : breaches)
            EXPECT_THAT([&] { patched<T>(name, breach.patch, needs...); },
                        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("file: " + breach.error)))
                << breach.patch;
    }

    // Members are built after the base classes, so the framework's root is ready when this one
    // takes it.
    PlayData data{root};
};

TEST_F(PlayDataTest, EveryMissionIsInUseInTheListOfItsMode) {
    const auto& campaign = loadData<Campaign>(root, "data/gameLevel.json");
    std::set<std::string> used;
    for (const auto& [name, size] : campaign.sizeClasses)
        for (const LevelRecord& level : size.levels)
            for (const auto& [mode, missions] : {std::pair{GameMode::hits, level.hits},
                                                 {GameMode::zone, level.zone},
                                                 {GameMode::collect, level.collect},
                                                 {GameMode::survival, level.survival}})
                for (const std::string& mission : missions) {
                    EXPECT_EQ(data.mission(mission).game_mode, mode) << mission;
                    used.insert(mission);
                }
    // erase returns 0 for a name that no level has listed, so a mission file left out of the
    // campaign fails here.
    for (const auto& file : std::filesystem::directory_iterator(HAVOC_TESTS "/../assets/data/missions"))
        EXPECT_TRUE(used.erase("missions/" + file.path().stem().string())) << file;
    // Tutorial missions are looked up by step rather than through the levels' lists, so the loop
    // above doesn't cover them.
    for (int step = 1; step <= tutorialSteps; ++step)
        EXPECT_NO_THROW(data.mission(tutorialMissionName(step)));
}

TEST_F(PlayDataTest, EveryPictureAndTuneThatTheDataNamesExists) {
    const brio::Atlas atlas = root.atlas("img/game_objects");
    const auto expectFrame = [&](const std::string& name) {
        EXPECT_TRUE(atlas.still(name, brio::centered, true)) << name;
    };
    for (const auto& [name, record] : data.objectData.debris)
        for (const DebrisImage& image : record.image)
            expectFrame(image.file);
    for (const auto& [name, record] : data.objectData.pies)
        expectFrame(record.image);
    for (const auto& [name, record] : data.objectData.powerUps)
        expectFrame(record.image);

    // Backgrounds and tunes are files of their own, not frames of the atlas, so they are looked up
    // on disk.
    for (const auto& [region, locations] : loadData<Campaign>(root, "data/gameLevel.json").regions)
        for (const Location& location : locations)
            for (const std::string& file :
                 {"img/locations/" + location.bg + ".png", "music/" + location.music + ".mp3"})
                EXPECT_TRUE(std::filesystem::exists(HAVOC_RESOURCES "/" + file)) << file;
}

TEST_F(PlayDataTest, DelayListsSkipEmptyPiecesAndMayBeOneNumber) {
    // The commas at both ends and the double one leave empty pieces, which are dropped, and the
    // space before 20 does no harm. A bare 700 becomes a list of one.
    const auto mission = patched<Mission>(
        "tutorial_005", R"({"sequences": [{"times": ",500,,-800, 20,"}, {"times": 700}]})", data.objectData);
    EXPECT_THAT(mission.sequences[0].times, ElementsAre(500, -800, 20));
    EXPECT_THAT(mission.sequences[1].times, ElementsAre(700));
}

TEST_F(PlayDataTest, TheLastDifficultyBelowTheProgressWins) {
    const auto objects = patched<ObjectData>("dropObjects", R"({"Difficulty": [
        {"level": 0, "minimum": 100}, {"level": 9, "minimum": 300}, {"level": 5, "minimum": 200}]})");
    // A level has to lie below the progress, so 5 doesn't count yet at 5, and at 0 there is none
    // and the minimum is 0. At 10 both 9 and 5 count, and 5 wins because it stands later in the
    // file, although 9 is the higher level.
    for (const auto& [progress, minimum] : {std::pair{0, 0}, {1, 100}, {5, 100}, {6, 200}, {10, 200}})
        EXPECT_EQ(objects.minimumSpeed(progress), minimum) << progress;
}

TEST_F(PlayDataTest, ABrokenMissionNamesTheFileAndTheKey) {
    // Positions in a path count from 1, so debris.2 is "Pie". Some keys are needed because of
    // others: a delay of -800 forces a trap, so traps must be listed, and a trap_chance of 0.5
    // calls for trap_gap_max. Limits are checked as pairs: a sweetspot_max equal to sweetspot_min
    // is refused, and so is a late below its early.
    expectErrors<Mission>(
        "tutorial_002",
        {{R"({"game_mode": "golf"})", "game_mode must be"},
         {R"({"goal": 0})", "goal must be"},
         {R"({"speed_multiplier": null})", "speed_multiplier is missing"},
         {R"({"sequences": []})", "sequences can't be empty"},
         {R"({"sequences": [{"times": "5,soon"}]})", "sequences.1.times must be"},
         {R"({"sequences": [{"times": "1e30"}]})", "sequences.1.times must be"},
         {R"({"start_sequence": 2})", "start_sequence must be"},
         {R"({"spawn_time_max": 1})", "spawn_time_max must be"},
         {R"({"debris": []})", "debris can't be empty"},
         {R"({"debris": ["Rock", "Pie"]})", "debris.2 names no debris"},
         {R"({"sequences": [{"times": "-800"}]})", "traps is missing"},
         {R"({"trap_chance": 0.5, "traps": ["Eagle"]})", "trap_gap_max is missing"},
         {R"({"trap_chance": 0.5, "trap_gap_max": 3, "traps": ["Rock"]})", "traps.1 names no trap"},
         {R"({"game_mode": "collect", "collect_gap_max": 2, "collect_chance": 1})", "pickups is missing"},
         {R"({"game_mode": "zone", "sweetspot_min": 0.7, "sweetspot_max": 0.7})", "sweetspot_max must be"},
         {R"({"game_mode": "points"})", "debris_limit is missing"},
         {R"({"powerups": [{"pool": ["Coin"], "early": 0, "late": 1}]})", "powerups.1.pool.1 names no"},
         {R"({"powerups": [{"pool": ["Double"], "early": 1, "late": 0}]})", "powerups.1.late must be"}},
        data.objectData);
}

TEST_F(PlayDataTest, SoDoTheOtherFiles) {
    expectErrors<ObjectData>("dropObjects", {{R"({"Object_Bonus": null})", "Object_Bonus is missing"},
                                             {R"({"Rock": 3})", "Rock must be an object"},
                                             {R"({"Rock": {"image": []}})", "Rock.image can't be empty"},
                                             {R"({"Rock": {"speed_max": 1}})", "Rock.speed_max must be"},
                                             {R"({"Double": {"type": "triple"}})", "Double.type must be"},
                                             {R"({"Coin": {"hit_scale": 0}})", "Coin.hit_scale must be"}});
    // null takes rock's entry away, while "crush" keeps the entry but leads to no sound; the two
    // get different messages.
    expectErrors<DropSounds>("dropSFX",
                             {{R"({"CrushSFX": {"rock": null}})", "CrushSFX has no sound for rock"},
                              {R"({"CrushSFX": {"rock": "crush"}})", "CrushSFX.rock names no sound"}},
                             data.objectData);
    expectErrors<TreasureTable>(
        "treasure", {{R"({"treasure": []})", "treasure can't be empty"},
                     {R"({"treasure": [{"chance": 0, "type": "coin", "value": 1}]})", "treasure.1.chance must be"}});
    expectErrors<BonusSettings>("bonusMode", {{R"({"max_speed": 1})", "max_speed must be"}});
}

} // namespace
