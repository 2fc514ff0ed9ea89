#include "engine/skeleton/Skeleton.h"
#include "game/constants.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <map>

// The hero stands in front of the object that crushes it, and that object comes to rest on the ground where the hero
// stood. So once it lies there, a crushed hero may show only what sticks out from under it.

namespace {

using engine::Point;
using Json = nlohmann::json;
using Path = std::filesystem::path;

const Path resources = HAVOC_RESOURCES;
constexpr float heroScale = game::AVATAR_SCALE;
/// How far an object may roll aside when it bounces on the ground, in the hero's units.
constexpr float roll = 12;
/// Into the animation, which starts 0.1 s after the object reached the hero's head. It has landed by then: objects
/// fall at well over 1000 units a second.
constexpr float landed = 0.1f;
constexpr float step = 1 / 30.f;

Json readJson(const Path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + " is missing");
    return Json::parse(stream);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    explicit Image(const Path& file) {
        png_image png{.version = PNG_IMAGE_VERSION};
        if (!png_image_begin_read_from_file(&png, file.c_str()))
            throw std::runtime_error(file.string() + " is no PNG");
        png.format = PNG_FORMAT_RGBA;
        width = static_cast<int>(png.width);
        height = static_cast<int>(png.height);
        rgba.resize(PNG_IMAGE_SIZE(png));
        png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr);
    }

    bool inked(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] > 32; }
};

struct Frame {
    int x, y, width, height;
};

/// Where some falling object lies: for each row of the hero's units above the ground, the widest span that one covers.
class GroundPrint {
public:
    GroundPrint() {
        const Image sheet(resources / "img/game_objects.png");
        std::map<std::string, Frame> frames;
        const Json table = readJson(resources / "img/game_objects.frames.json");
        for (const Json& frame : table.at("frames")) {
            const Json& place = frame.at("textureRect");
            frames[Path(frame.at("name").get<std::string>()).stem()] = {place["x"], place["y"], place["width"],
                                                                        place["height"]};
        }
        const Json objects = readJson(HAVOC_TESTS "/../assets/data/dropObjects.json");
        for (const auto& [name, record] : objects.items())
            if (record.is_object() && record.value("image", Json()).is_array())
                for (const Json& variant : record["image"])
                    add(sheet, frames.at(variant.at("file")), variant.at("spot"), variant.at("scale"));
    }

    /// Also for the mirrored hero.
    bool covers(Point p) const {
        const int row = static_cast<int>(std::floor(p.y)) + top;
        return row >= 0 && row < std::ssize(spans_) && std::abs(p.x) < spans_[row] + roll;
    }

private:
    /// The debris' body covers the top `spot` of its image and lands on the ground, where the hero's feet are.
    void add(const Image& sheet, const Frame& frame, float spot, float scale) {
        const float ground = frame.height * spot;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (sheet.inked(frame.x + x, frame.y + y)) {
                    const float reach = std::abs(x + 0.5f - frame.width / 2.f) * scale / heroScale;
                    for (int row = static_cast<int>(std::floor((y - ground) * scale / heroScale));
                         row <= static_cast<int>(std::floor((y + 1 - ground) * scale / heroScale)); ++row)
                        widen(row, reach);
                }
    }

    void widen(int row, float reach) {
        const int index = row + top;
        const auto at = static_cast<std::size_t>(index);
        if (spans_.size() <= at)
            spans_.resize(at + 1, -roll);
        spans_[at] = std::max(spans_[at], reach);
    }

    /// Rows from this many units above the ground.
    static constexpr int top = 1000;
    std::vector<float> spans_;
};

/// One costume's parts, as the game draws them.
class Costume {
public:
    explicit Costume(const std::string& skin)
        : sheet_(resources / "spine/hero" / (skin + ".png")),
          table_(readJson(resources / "spine/hero" / (skin + ".frames.json"))) {}

    /// Some ink of the attachment lies where the object does.
    bool lies(const engine::Attachment& attachment, const engine::Transform& bone, const GroundPrint& print) const {
        const Json& place =
            table_.at("sheet").at("frames").at(table_.at("frameIndex").at(attachment.name).get<int>() - 1);
        const Frame frame{place["x"], place["y"], place["width"], place["height"]};
        const engine::Transform toSkeleton =
            bone *
            attachment.transform(engine::Size(static_cast<float>(frame.width), static_cast<float>(frame.height)));
        if (std::abs(toSkeleton.determinant()) < 1e-3f) // squashed to nothing
            return false;
        for (int y = 1; y < frame.height; y += 4)
            for (int x = 1; x < frame.width; x += 4)
                if (sheet_.inked(frame.x + x, frame.y + y) &&
                    print.covers(toSkeleton.apply(Point{x - frame.width / 2.f, y - frame.height / 2.f})))
                    return true;
        return false;
    }

private:
    Image sheet_;
    Json table_;
};

TEST(CrushPoses, NothingOfACrushedHeroLiesOnTheObjectThatCrushedIt) {
    const GroundPrint print;
    const auto hero = std::make_shared<const engine::SkeletonData>(engine::SkeletonData::parse([] {
        std::ifstream stream(resources / "spine/hero/hero.json");
        return std::string(std::istreambuf_iterator<char>(stream), {});
    }()));
    engine::Skeleton skeleton(hero);
    for (const engine::Skin& skin : hero->skins) {
        const Costume costume(skin.name);
        ASSERT_TRUE(skeleton.setSkin(skin.name));
        // Standing, the hero is where the object lands.
        skeleton.setToSetupPose();
        skeleton.updateWorldTransform();
        const std::size_t body = *hero->findSlot("body");
        ASSERT_TRUE(costume.lies(*skeleton.attachment(body), skeleton.slotTransform(body), print)) << skin.name;

        for (int kind = 1; kind <= 9; ++kind) {
            const engine::Animation& crush = *hero->findAnimation(fmt::format("crushed{}", kind));
            std::map<std::string, std::pair<float, float>> onTheObject; // slot -> from when until when
            const int frames = static_cast<int>(std::ceil((crush.duration + step - landed) / step));
            for (int frame = 0; frame < frames; ++frame) {
                const float time = landed + static_cast<float>(frame) * step;
                skeleton.setToSetupPose();
                crush.apply(std::min(time, crush.duration), hero->setupPose, skeleton.pose());
                skeleton.updateWorldTransform();
                for (const std::size_t slot : skeleton.drawOrder()) {
                    const engine::Attachment* attachment = skeleton.attachment(slot);
                    if (!attachment || skeleton.color(slot).a < 0.05f)
                        continue;
                    if (costume.lies(*attachment, skeleton.slotTransform(slot), print))
                        onTheObject.try_emplace(hero->slots[slot].name, std::pair(time, time)).first->second.second =
                            time;
                }
            }
            for (const auto& [slot, times] : onTheObject)
                ADD_FAILURE() << fmt::format("{} {}: {} lies on the object from {:.2f} s to {:.2f} s", skin.name,
                                             crush.name, slot, times.first, times.second);
        }
    }
}

} // namespace
