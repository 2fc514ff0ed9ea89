/*
 * Checks the finished art in the resource folder against the names in `expected_art.json`, against
 * the game's level data and against the skeletons that use it. Sprite sheets and skeleton sheets
 * have tables of different shapes, so each has its own check, and both pass their rectangles to
 * `checkLayout`. The skeleton tests then compare the frames that a skeleton can show with those of
 * its sheet. A missing file or table entry throws, and `forEach` turns that into a failure of the
 * one entry.
 */
#include "engine/files/Bitmap.h"
#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using engine::Rect;
using engine::SkeletonData;
using Json = nlohmann::json;
using Names = std::vector<std::string>;
using Path = std::filesystem::path;

const Path resources = HAVOC_RESOURCES;

// Throws instead of returning an empty text, so that the failure names the file.
std::string readText(const Path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + " is missing");
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The names that the game asks for. A costume is the prefix of its frames, and the parts that follow it.
Json expected(const std::string& section) {
    return Json::parse(readText(HAVOC_TESTS "/assets/expected_art.json")).at(section);
}

// Sorts names as if they still had their extension, which changes the order: `a 2.png` comes
// before `a.png`, but `a` before `a 2`. The checks compare lists in order, so expected names must
// be sorted this way.
Names inFileOrder(Names names) {
    std::ranges::sort(names, {}, [](const std::string& name) { return name + ".png"; });
    return names;
}

Names keysOf(const Json& object) {
    Names keys;
    for (const auto& entry : object.items())
        keys.push_back(entry.key());
    return inFileOrder(keys);
}

// From 01 to 60 with two digits, so that the order of the steps is also the order of the file
// names.
Names sixtySteps(const std::string& clip) {
    Names names;
    for (int step = 1; step <= 60; ++step)
        names.push_back(fmt::format("{}{:02}", clip, step));
    return names;
}

/// Checks that the image of a sheet isn't too large, and that the frames lie apart inside it. Returns its size.
engine::Size checkLayout(const std::string& sheet, const std::vector<Json>& frames) {
    // An image that can't be read counts as empty and fails the next check.
    const engine::Size size = engine::readPngSize(resources / (sheet + ".png")).value_or(engine::Size());
    EXPECT_GT(size.width, 0) << sheet;
    EXPECT_LE(std::max(size.width, size.height), 2048);

    const Rect whole = Rect::at({}, size);
    std::vector<Rect> taken;
    for (const Json& frame : frames) {
        const Rect place = Rect::at({frame.at("x"), frame.at("y")}, {frame.at("width"), frame.at("height")});
        // The union equals the whole only when the frame doesn't reach beyond the image.
        EXPECT_EQ(whole.united(place), whole) << frame;
        // Only the new frame is grown, so the gap between two frames must be 4 pixels, not 8.
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const Rect& other) { return other.overlaps(place.grown(4)); }))
            << frame;
        taken.push_back(place);
    }
    return whole.size();
}

/// Returns the table's frames.
Json checkSpriteSheet(const std::string& sheet, const Names& names) {
    Json frames = Json::parse(readText(resources / (sheet + ".frames.json"))).at("frames");
    Names found;
    std::vector<Json> places;
    for (const Json& frame : frames) {
        found.push_back(Path(frame.at("name").get<std::string>()).stem());
        places.push_back(frame.at("textureRect"));
    }
    // Compares the order too, not just the set of names.
    EXPECT_EQ(found, names);
    checkLayout(sheet, places);
    return frames;
}

void checkSkeletonSheet(const std::string& sheet, const Names& names, const Names& trimmed) {
    const Json table = Json::parse(readText(resources / (sheet + ".frames.json")));
    const Json& content = table.at("sheet");
    // The asserts leave the function before the loop can index a list that is too short. `names`
    // must be in file order, as `keysOf` returns its keys.
    ASSERT_EQ(keysOf(table.at("frameIndex")), names);
    ASSERT_EQ(content.at("frames").size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The index counts from 1, while the array of frames counts from 0.
        EXPECT_EQ(table["frameIndex"][names[i]], i + 1);
        // Only a trimmed frame records where it lay in its source, so the field must be there for
        // the names in `trimmed` and for no others.
        EXPECT_EQ(content["frames"][i].contains("sourceX"), std::ranges::count(trimmed, names[i]) > 0) << names[i];
    }
    EXPECT_EQ(checkLayout(sheet, content["frames"]),
              engine::Size(content.at("sheetContentWidth"), content.at("sheetContentHeight")));
}

SkeletonData readSkeleton(const std::string& name) {
    return SkeletonData::parse(readText(resources / (name + ".json")));
}

/// The frames that a skeleton can show in that skin, or in any.
Names framesShown(const SkeletonData& skeleton, const std::string& skinName = "") {
    // The default skin's frames count for every skin. A name appears more than once when several
    // attachments share it.
    Names names;
    const auto add = [&](const engine::Skin& skin) {
        for (const auto& [where, attachment] : skin.attachments)
            if (attachment)
                names.push_back(attachment->name);
    };
    add(skeleton.defaultSkin);
    for (const engine::Skin& skin : skeleton.skins)
        if (skinName.empty() || skin.name == skinName)
            add(skin);
    return names;
}

/// Goes on to the next entry when the files of one are missing, so that one run lists them all.
void forEach(const Json& entries, const std::function<void(const std::string&, const Json&)>& check) {
    for (const auto& entry : entries.items()) {
        SCOPED_TRACE(entry.key());
        EXPECT_NO_THROW(check(entry.key(), entry.value()));
    }
}

TEST(Art, EverySpriteSheetHasExactlyItsFrames) {
    Json sheets = expected("spriteSheets");
    // The three sheets hold one picture for each costume, under the same names, so the keys of the
    // costume list serve them all.
    for (const char* look : {"reg", "lock", "spec"})
        sheets[fmt::format("img/costume_{}", look)] = keysOf(expected("costumes"));
    Names map = keysOf(Json::parse(readText(HAVOC_TESTS "/../assets/data/gameLevel.json")).at("us_states"));
    map.emplace_back("map");
    // Sorted again because `map` was added at the end.
    sheets["img/us_map"] = inFileOrder(map);
    forEach(sheets, checkSpriteSheet);

    // Every step must report the full 64 x 64 source, whatever was trimmed from it.
    for (const Json& frame : checkSpriteSheet("img/coin_sheet", sixtySteps("spinning_coin")))
        EXPECT_EQ(frame["spriteSourceSize"], Json({{"width", 64}, {"height", 64}}));
    // The rectangle starts at (0, 0) and has the same size in every step, so no step of the bar
    // may be trimmed.
    for (const Json& frame : checkSpriteSheet("img/bar_fill", sixtySteps("bar_fill")))
        EXPECT_EQ(frame["spriteColorRect"], Json({{"x", 0}, {"y", 0}, {"width", 240}, {"height", 240}}));
    // Each falling object also needs an image of its own, besides its frame in the sheet.
    for (const std::string object : sheets["img/game_objects"])
        EXPECT_TRUE(exists(resources / "img" / (object + ".png"))) << object;
}

TEST(Art, EverySkeletonDrawsFromFramesThatExist) {
    forEach(expected("skeletonSheets"), [](const std::string& sheet, const Json& wanted) {
        const Names frames = wanted["frames"];
        checkSkeletonSheet(sheet, frames, wanted.value("trimmed", Names{}));
        // Goes one way only: a skeleton may not ask for a frame that the sheet lacks, but the
        // sheet may hold frames that this skeleton doesn't show.
        for (const std::string skeleton : wanted["skeletons"])
            EXPECT_THAT(framesShown(readSkeleton(skeleton)), testing::Each(testing::AnyOfArray(frames))) << skeleton;
    });
    // These two are checked against single images beside their JSON file, not against a sheet.
    for (const Path skeleton : {"spine/arrow", "spine/sweet/sweet"})
        for (const std::string& image : framesShown(readSkeleton(skeleton)))
            EXPECT_TRUE(exists(resources / skeleton.parent_path() / (image + ".png"))) << image;
}

TEST(Art, EveryCostumeHasItsSheetAndWearsAllOfIt) {
    const SkeletonData hero = readSkeleton("spine/hero/hero");
    EXPECT_EQ(hero.skins.size(), 48);
    // An entry is a pair of the prefix and the list of parts: `["x_", ["hat", "arm"]]` would stand
    // for the frames `x_hat` and `x_arm`.
    forEach(expected("costumes"), [&](const std::string& skin, const Json& costume) {
        // Every costume's sheet holds these two besides its own parts, and they have no prefix.
        Names frames{"mouth_chomp", "shadow"};
        if (skin.starts_with("rolfe_gadsby"))
            frames.emplace_back("gadsby_mouth_frown");
        for (const std::string part : costume[1])
            frames.push_back(costume[0].get<std::string>() + part);
        checkSkeletonSheet("spine/hero/" + skin, inFileOrder(frames), {});
        // Together the two checks make the sets equal: the hero shows nothing that the sheet
        // lacks, and the sheet holds nothing that he can't show in this skin.
        EXPECT_THAT(framesShown(hero, skin), testing::Each(testing::AnyOfArray(frames)));
        EXPECT_THAT(framesShown(hero, skin), testing::IsSupersetOf(frames));
    });
}

TEST(Art, EveryAnimationThatTheGamePlaysExists) {
    forEach(expected("animations"), [](const std::string& file, const Json& names) {
        const SkeletonData skeleton = readSkeleton(file);
        for (const std::string name : names)
            EXPECT_NE(skeleton.findAnimation(name), nullptr) << name;
    });
}

} // namespace
