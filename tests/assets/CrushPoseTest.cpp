#include "engine/files/Bitmap.h"
#include "engine/skeleton/Skeleton.h"
#include "game/constants.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>

// The hero stands in front of the object that crushes it, and that object comes to rest on the ground where the hero
// stood. So a crushed hero may show only what sticks out from under it. The podium of double points stands in front of
// them both, and must leave that in sight.

namespace {

using engine::Point;
using Json = nlohmann::json;
using Path = std::filesystem::path;

const Path resources = HAVOC_RESOURCES;
constexpr float heroScale = game::AVATAR_SCALE;
/// How far an object may roll aside when it bounces on the ground, in the hero's units.
constexpr float roll = 12;
constexpr float step = 1 / 30.f;
/// The hero's feet lie this far below the podium's origin. Both are drawn at the hero's scale.
constexpr float podiumHeight = 877;
/// The share of a crushed hero, at rest, that the podium may hide.
constexpr float mostHidden = 0.15f;

Json readJson(const Path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + " is missing");
    return Json::parse(stream);
}

std::shared_ptr<const engine::SkeletonData> readSkeleton(const std::string& name) {
    std::ifstream stream(resources / "spine" / (name + ".json"));
    return std::make_shared<const engine::SkeletonData>(
        engine::SkeletonData::parse(std::string(std::istreambuf_iterator<char>(stream), {})));
}

engine::Bitmap readImage(const Path& file) {
    std::optional<engine::Bitmap> image = engine::readPng(file);
    if (!image)
        throw std::runtime_error(file.string() + " is no PNG");
    return std::move(*image);
}

bool inked(const engine::Bitmap& image, int x, int y) {
    return image.at(x, y).a > 32;
}

struct Frame {
    int x, y, width, height;
};

/// Where some falling object lies: for each row of the hero's units above the ground, the widest span that one covers.
class GroundPrint {
public:
    GroundPrint() {
        const engine::Bitmap sheet = readImage(resources / "img/game_objects.png");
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
    void add(const engine::Bitmap& sheet, const Frame& frame, float spot, float scale) {
        const float ground = frame.height * spot;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                if (inked(sheet, frame.x + x, frame.y + y)) {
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

/// A skeleton with its sheet, as the game draws them.
class Figure {
public:
    Figure(std::shared_ptr<const engine::SkeletonData> data, const std::string& sheet)
        : data_(std::move(data)), skeleton_(data_), sheet_(readImage(resources / "spine" / (sheet + ".png"))),
          table_(readJson(resources / "spine" / (sheet + ".frames.json"))) {}

    const engine::SkeletonData& data() const { return *data_; }
    engine::Skeleton& skeleton() { return skeleton_; }

    /// Poses the skeleton as the animation has it at that time.
    void pose(const engine::Animation& animation, float time) {
        skeleton_.setToSetupPose();
        animation.apply(time, data_->setupPose, skeleton_.pose());
        skeleton_.updateWorldTransform();
    }

    /// Calls `visit` with the point in the skeleton of each `stride`-th pixel of ink that the slot shows.
    template <typename Visit>
    void forEachInk(std::size_t slot, int stride, Visit visit) const {
        const engine::Attachment* attachment = skeleton_.attachment(slot);
        if (!attachment || skeleton_.color(slot).a < 0.05f)
            return;
        const Json& place =
            table_.at("sheet").at("frames").at(table_.at("frameIndex").at(attachment->name).get<int>() - 1);
        const Frame frame{place["x"], place["y"], place["width"], place["height"]};
        const engine::Transform toSkeleton =
            skeleton_.slotTransform(slot) *
            attachment->transform(engine::Size(static_cast<float>(frame.width), static_cast<float>(frame.height)));
        if (std::abs(toSkeleton.determinant()) < 1e-3f) // squashed to nothing
            return;
        for (int y = stride / 2; y < frame.height; y += stride)
            for (int x = stride / 2; x < frame.width; x += stride)
                if (inked(sheet_, frame.x + x, frame.y + y))
                    visit(toSkeleton.apply(Point{x + 0.5f - frame.width / 2.f, y + 0.5f - frame.height / 2.f}));
    }

    /// Every shown slot's.
    template <typename Visit>
    void forEachInk(int stride, Visit visit) const {
        for (const std::size_t slot : skeleton_.drawOrder())
            forEachInk(slot, stride, visit);
    }

private:
    std::shared_ptr<const engine::SkeletonData> data_;
    engine::Skeleton skeleton_;
    engine::Bitmap sheet_;
    Json table_;
};

/// Where the podium's ink lies in each frame of its idle loop, in the hero's space.
class PodiumPrint {
public:
    PodiumPrint() {
        Figure podium(readSkeleton("podium"), "podium");
        const engine::Animation& idle = *podium.data().findAnimation("idle");
        for (int frame = 0; static_cast<float>(frame) * step < idle.duration; ++frame) {
            podium.pose(idle, static_cast<float>(frame) * step);
            std::vector<std::uint8_t>& cells = frames_.emplace_back(std::size_t{columns} * rows);
            podium.forEachInk(static_cast<int>(size), [&](Point p) {
                if (const auto at = cell(p - Point{0, podiumHeight}))
                    cells[*at] = 1;
            });
        }
    }

    /// The most of these points that the podium hides in any frame, as a share.
    float hidden(const std::vector<Point>& points) const {
        std::vector<std::size_t> places;
        for (const Point p : points)
            if (const auto at = cell(p))
                places.push_back(*at);
        std::ptrdiff_t most = 0;
        for (const std::vector<std::uint8_t>& cells : frames_)
            most = std::max(most, std::ranges::count_if(places, [&](std::size_t at) { return cells[at] != 0; }));
        return points.empty() ? 0 : static_cast<float>(most) / static_cast<float>(points.size());
    }

private:
    static std::optional<std::size_t> cell(Point p) {
        const int column = static_cast<int>(std::floor(p.x / size)) + columns / 2;
        const int row = static_cast<int>(std::floor(p.y / size)) + rows - below;
        if (column < 0 || column >= columns || row < 0 || row >= rows)
            return std::nullopt;
        return static_cast<std::size_t>(row) * columns + static_cast<std::size_t>(column);
    }

    /// Cells of this many units, from 1600 units left to right and 1000 above the ground to 200 below it.
    static constexpr float size = 2;
    static constexpr int columns = 800, rows = 600, below = 100;
    std::vector<std::vector<std::uint8_t>> frames_;
};

/// Calls `visit` with the hero in each costume, and the name of that costume, for each of his crushes.
template <typename Visit>
void forEachCrush(Visit visit) {
    const auto skeleton = readSkeleton("hero/hero");
    for (const engine::Skin& skin : skeleton->skins) {
        Figure hero(skeleton, "hero/" + skin.name);
        ASSERT_TRUE(hero.skeleton().setSkin(skin.name));
        for (int kind = 1; kind <= 9; ++kind)
            visit(hero, skin.name, *skeleton->findAnimation(fmt::format("crushed{}", kind)));
    }
}

TEST(CrushPoses, NothingOfACrushedHeroLiesOnTheObjectThatCrushedIt) {
    const GroundPrint print;
    forEachCrush([&](Figure& hero, const std::string& costume, const engine::Animation& crush) {
        // Standing, the hero is where the object lands.
        hero.skeleton().setToSetupPose();
        hero.skeleton().updateWorldTransform();
        bool covered = false;
        hero.forEachInk(*hero.data().findSlot("body"), 4, [&](Point p) { covered = covered || print.covers(p); });
        EXPECT_TRUE(covered) << costume;

        // The crush starts when the object has landed: after the hero's fade, which starts as the object reaches his
        // head, and objects fall at well over 1000 units a second.
        std::map<std::string, std::pair<float, float>> onTheObject; // slot -> from when until when
        const int frames = static_cast<int>(std::ceil((crush.duration + step) / step));
        for (int frame = 0; frame < frames; ++frame) {
            const float time = std::min(static_cast<float>(frame) * step, crush.duration);
            hero.pose(crush, time);
            for (const std::size_t slot : hero.skeleton().drawOrder()) {
                bool lies = false;
                hero.forEachInk(slot, 4, [&](Point p) { lies = lies || print.covers(p); });
                if (lies)
                    onTheObject.try_emplace(hero.data().slots[slot].name, std::pair(time, time)).first->second.second =
                        time;
            }
        }
        for (const auto& [slot, times] : onTheObject)
            ADD_FAILURE() << fmt::format("{} {}: {} lies on the object from {:.2f} s to {:.2f} s", costume, crush.name,
                                         slot, times.first, times.second);
    });
}

TEST(CrushPoses, ThePodiumLeavesACrushedHeroInSight) {
    const PodiumPrint podium;
    forEachCrush([&](Figure& hero, const std::string& costume, const engine::Animation& crush) {
        // He holds his last pose until the play scene takes him away.
        hero.pose(crush, crush.duration);
        std::vector<Point> shown;
        hero.forEachInk(4, [&](Point p) { shown.push_back(p); });
        for (const bool mirrored : {false, true}) {
            std::vector<Point> seen = shown;
            if (mirrored)
                for (Point& p : seen)
                    p.x = -p.x;
            const float hidden = podium.hidden(seen);
            EXPECT_LE(hidden, mostHidden) << fmt::format("{} {}{}: the podium hides {:.0f} %", costume, crush.name,
                                                         mirrored ? " mirrored" : "", hidden * 100);
        }
    });
}

} // namespace
