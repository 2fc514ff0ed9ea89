/*
 * Checks skeleton parsing, posing and playback against one small JSON puppet held in the source.
 * The tests read that text into shared SkeletonData, build a Skeleton on it and, where motion
 * matters, apply the "wave" animation to the pose before asking for bones, colours, attachments or
 * draw order. The last two tests damage the text first and expect a std::runtime_error or a
 * skeleton that still plays. Expected numbers come straight from the puppet, so changing a value
 * there means working them out again.
 */
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/AnimationState.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto puppet = R"({
  "bones": [
    { "name": "root", "x": 10, "rotation": 90, "scaleX": 2 },
    { "name": "arm", "parent": "root", "x": 5, "y": 3 }
  ],
  "slots": [
    { "name": "body", "bone": "root", "attachment": "torso", "color": "ff000080" },
    { "name": "hand", "bone": "arm", "attachment": "open", "blend": "add" },
    { "name": "hat", "bone": "root", "attachment": "hat" }
  ],
  "skins": {
    "default": { "hand": { "open": { "name": "hand_open", "y": 4, "width": 40 }, "fist": "hand_fist" } },
    "pirate": { "hand": { "open": "hook", "fist": null }, "hat": { "hat": {} } }
  },
  "animations": {
    "wave": {
      "bones": {
        "root": { "rotate": [[1, 0], [2, 720]], "scale": [[0, 1, 1, "stepped"], [2, 3, 1]] },
        "arm": { "translate": [[0, 0, 0, [0.42, 0, 1, 1]], [2, 100, 0]] }
      },
      "slots": {
        "hand": { "attachment": [[0.5, "fist"], [2, null]], "color": [[0, "ffffff", "back"], [2, "00ffff00"]] }
      },
      "drawOrder": [[1, { "body": 1 }], [1.5, { "hat": -2 }], [2, {}]],
      "events": [[0.3, "waved", 7]]
    }
  }
})";
// Indices follow the order of "slots" in the puppet, which is also the draw order at setup.
constexpr std::size_t body = 0, hand = 1, hat = 2;

Skeleton load(float scale = 1) {
    return Skeleton(std::make_shared<SkeletonData>(SkeletonData::parse(puppet, scale)));
}

// Applies the animation straight to a fresh setup pose, so a result depends on the time alone and
// not on earlier frames.
Skeleton wavingAt(float time) {
    Skeleton skeleton = load();
    skeleton.data().findAnimation("wave")->apply(time, skeleton.data().setupPose, skeleton.pose());
    return skeleton;
}

std::string shown(const Skeleton& skeleton, std::size_t slot) {
    return skeleton.attachment(slot) ? skeleton.attachment(slot)->name : "nothing";
}

TEST(Skeleton, PlacesAnImageThroughItsBonesAtTheScaleOfReading) {
    for (const float scale : {1.f, 0.5f}) {
        const Skeleton skeleton = load(scale);
        const Transform image = skeleton.slotTransform(hand) * skeleton.attachment(hand)->transform({20, 20});
        const Point rightEdge = image.apply(Point{10, 0});
        // At scale 1 the edge of a 20-pixel picture shown 40 wide is (20, 4) in the arm and (25,
        // 7) in the root. The root doubles x to 50, turns (50, 7) by 90 degrees into (-7, 50) and
        // adds its own x of 10, giving (3, 50). At scale 0.5 the lengths halve, but the root's
        // scaleX of 2 must not.
        EXPECT_NEAR(rightEdge.x, (10 - 3 - 4) * scale, 1e-3);
        EXPECT_NEAR(rightEdge.y, 2 * (5 + 20) * scale, 1e-3);
    }
}

TEST(Skeleton, LooksInTheSkinThenInTheDefaultThenAtTheKeyItself) {
    Skeleton skeleton = load();
    EXPECT_EQ(shown(skeleton, hand), "hand_open");
    // The hat has an entry in the pirate skin alone, so under the default skin the slot stays
    // empty instead of falling back to its key.
    EXPECT_EQ(shown(skeleton, hat), "nothing");

    EXPECT_TRUE(skeleton.setSkin("pirate"));
    EXPECT_FALSE(skeleton.setSkin("ninja"));
    EXPECT_EQ(shown(skeleton, hand), "hook");
    // The pirate entry is an empty object without a name, so the key "hat" serves as the name. The
    // body's "torso" stands in neither skin and is also used as it is.
    EXPECT_EQ(shown(skeleton, hat), "hat");
    EXPECT_EQ(shown(skeleton, body), "torso");

    Skeleton punching = wavingAt(1);
    punching.setSkin("pirate");
    // At time 1 the hand's key is "fist", which the pirate skin maps to null. That null hides the
    // hand and must not fall through to the default skin's "hand_fist".
    EXPECT_EQ(shown(punching, hand), "nothing");
}

TEST(Skeleton, BoneTimelinesFollowTheirCurvesFromTheSetupPose) {
    EXPECT_EQ(load().data().findAnimation("wave")->duration, 2);
    // Before the first rotate key, at time 1, the bone keeps its setup rotation.
    EXPECT_FLOAT_EQ(wavingAt(0.5).pose().bones[0].rotation, 90);
    // Three quarters of the way from 0 to 720 is 540, added to the setup's 90. Keys are not
    // reduced to the shortest turn, so two full turns really spin.
    EXPECT_FLOAT_EQ(wavingAt(1.75).pose().bones[0].rotation, 90 + 540);
    // The stepped key holds its factor of 1 until time 2, and factors multiply the setup's scaleX
    // of 2. Past the last key the factor of 3 stays, giving 6.
    EXPECT_FLOAT_EQ(wavingAt(1.99f).pose().bones[0].scale.x, 2);
    EXPECT_FLOAT_EQ(wavingAt(9).pose().bones[0].scale.x, 6);
    // The curve starts slowly, so halfway in time only 31.54 of the 100 units are covered.
    EXPECT_NEAR(wavingAt(1).pose().bones[1].position.x, 5 + 31.54, 0.01);
}

TEST(Skeleton, SlotTimelinesSwapTintAndReorder) {
    EXPECT_EQ(shown(wavingAt(0.4f), hand), "hand_open");
    EXPECT_EQ(shown(wavingAt(0.5), hand), "hand_fist");
    EXPECT_EQ(shown(wavingAt(2), hand), "nothing");
    EXPECT_EQ(wavingAt(1).color(hand), (Color{0, 1, 1, 0})) << "an overshoot stops at the end of the range";
    EXPECT_EQ(wavingAt(1).color(body), (Color{1, 0, 0, 128 / 255.f}));
    EXPECT_THAT(wavingAt(1).drawOrder(), ElementsAre(hand, body, hat));
    // Offsets count from the setup order, not from the previous key: moving the hat two places
    // forward in body, hand, hat gives hat, body, hand. Starting from the order at time 1 would
    // leave the hand before the body.
    EXPECT_THAT(wavingAt(1.5).drawOrder(), ElementsAre(hat, body, hand));
    EXPECT_THAT(wavingAt(2).drawOrder(), ElementsAre(body, hand, hat));
}

TEST(Skeleton, AMalformedFileNamesTheCause) {
    const struct {
        std::string from, to, message;
    } cases[] = {
        {R"("slots": [)", R"("slots": [,)", "line 6"},
        {R"("parent": "root")", R"("parent": "arm")", R"(bone "arm": unknown bone "arm")"},
        {R"("name": "hat")", R"("name": "hand")", "the name is taken"},
        {R"("scaleX")", R"("scalex")", R"(unknown member "scalex")"},
        {"ff000080", "ff00008g", "expected a colour"},
        {"[2, 720]", "[0.5, 720]", R"(animation "wave": bone "root": timeline "rotate": the keys' times go backwards)"},
        {"[2, 100, 0]", "[2, 100]", "too few or too many values"},
        {"[2, 720]", "[2, 1e300]", "at most a million"},
        {"stepped", "bouncy", R"(expected a curve, found "bouncy")"},
        {R"("hat": -2)", R"("cap": -2)", R"(unknown slot "cap")"},
    };
    for (const auto& fault : cases) {
        std::string text = puppet;
        // Only the first match is replaced, so each `from` has to occur first at the place meant
        // to break.
        text.replace(text.find(fault.from), fault.from.size(), fault.to);
        EXPECT_THAT([&] { SkeletonData::parse(text); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.message)));
    }
}

TEST(Skeleton, AnyValueInAnyPlaceIsRefusedOrPlays) {
    using Json = nlohmann::json;
    const Json sound = Json::parse(puppet);
    const Json leaves = sound.flatten();
    const Json oddValues = Json::parse(R"([null, true, -1, 0, 1e-40, 1e6, "", "hat", [], [[]], {}, {"hat": 99}])");
    std::set<std::string> places;
    // Takes the path of each leaf and of the containers above it, short of the document itself.
    // The set keeps shared parents from being tried once per leaf.
    for (const auto& leaf : leaves.items())
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back())
            places.insert(place.to_string());

    int played = 0;
    for (const std::string& place : places)
        for (const Json& value : oddValues) {
            Json damaged = sound;
            damaged[Json::json_pointer(place)] = value;
            std::shared_ptr<SkeletonData> data;
            try {
                data = std::make_shared<SkeletonData>(SkeletonData::parse(damaged.dump()));
            } catch (const std::runtime_error&) {
                // Only std::runtime_error counts as a refusal; an exception of another type
                // escapes and fails the test.
                continue;
            }
            Skeleton skeleton(data);
            AnimationState state{AnimationStateData(data)};
            played += state.setAnimation(0, "wave", true);
            // Five steps of 0.55 reach 2.75, past the animation's duration of 2, so an undamaged
            // wave also goes through its loop.
            for (int step = 0; step < 5; ++step) {
                state.update(0.55f);
                state.apply(skeleton);
                skeleton.updateWorldTransform();
                for (const std::size_t slot : skeleton.drawOrder())
                    shown(skeleton, slot);
            }
        }
    // Without this the test would pass even if the parser refused all the damaged files.
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace engine
