/*
 * Builds skeleton data from JSON text. A `SkeletonReader` fills `data_` in the order bones, slots,
 * skins, animations, because the later sections refer by name to bones and slots read before. The
 * attachment keys of a slot have no list of their own in the file: `keyIndex` collects them as
 * they are mentioned, and `attachUnlistedKeys` completes the default skin at the end. A failed
 * check throws, so half-read data is not returned.
 */
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonValues.h"

#include <fmt/core.h>

#include <set>
#include <span>

namespace engine {
namespace {

using namespace skeletonValues;
using Values = std::span<const Json>;

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise);
}

std::size_t known(std::optional<std::size_t> index, std::string_view kind, std::string_view name) {
    if (!index)
        throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, name));
    return *index;
}

/// What follows the time in the keys of one kind of timeline.
struct KeyShape {
    // Both counts leave out the time in front and the curve behind.
    std::size_t fewest = 1;
    std::size_t most = 1;
    bool curved = false;
};

/// Reads one timeline of `animation`, which then lasts at least until the timeline's last key.
template <class Read>
auto readTimeline(const Record& owner, const std::string& name, KeyShape shape, Animation& animation, Read read) {
    Timeline<decltype(read(Values{}))> timeline;
    within("timeline", name, [&] {
        for (const Json& entry : owner.list(name)) {
            const Values key = list(entry);
            // For one value with curves allowed, a key of 2 entries is time and value, and one of
            // 3 ends in a curve. Events take 1 to 2 values and no curve, so a third entry there is
            // the second value.
            const bool hasCurve = shape.curved && key.size() == shape.most + 2;
            require(hasCurve || (key.size() > shape.fewest && key.size() <= shape.most + 1),
                    "a key has too few or too many values");
            const float time = number(key.front());
            // The first key may not lie before 0. Keys at the same time are let through and keep
            // their order.
            require(time >= (timeline.keys.empty() ? 0 : timeline.keys.back().time), "the keys' times go backwards");
            timeline.keys.push_back({time, read(key.subspan(1)), hasCurve ? curve(key.back()) : Curve{}});
            animation.duration = std::max(animation.duration, time);
        }
    });
    return timeline;
}

AnimationEvent readEvent(Values values) {
    AnimationEvent event{text(values[0]), {}};
    if (values.size() == 1)
        return event;
    // The JSON spelling decides: 2 becomes an int, while 2.0 counts as a fraction.
    if (values[1].is_string())
        event.value = text(values[1]);
    else if (values[1].is_number_integer())
        event.value = static_cast<int>(number(values[1]));
    else
        event.value = number(values[1]);
    return event;
}

class SkeletonReader {
public:
    explicit SkeletonReader(float scale) : scale_(scale) {}

    // Needs an rvalue, because it moves the data out and leaves the reader spent.
    SkeletonData read(const Json& json) && {
        const Record file(json, {"bones", "slots", "skins", "animations"});
        const auto nameOf = [](const Json& entry) { return table(entry).contains("name") ? text(entry["name"]) : ""; };
        for (const Json& bone : list(file.required("bones")))
            within("bone", nameOf(bone), [&] { readBone(bone); });
        for (const Json& slot : file.list("slots"))
            within("slot", nameOf(slot), [&] { readSlot(slot); });
        for (const auto& skin : file.table("skins"))
            within("skin", skin.first, [&] { readSkin(skin.first, skin.second); });
        for (const auto& animation : file.table("animations"))
            within("animation", animation.first, [&] { readAnimation(animation.first, animation.second); });
        attachUnlistedKeys();
        return std::move(data_);
    }

private:
    std::size_t boneIndex(const std::string& name) const { return known(data_.findBone(name), "bone", name); }
    std::size_t slotIndex(const std::string& name) const { return known(data_.findSlot(name), "slot", name); }

    // Finds a key's index, adding the key on first mention. Keys are only appended, so indices
    // already stored in poses, skins and timelines stay good.
    std::size_t keyIndex(std::size_t slot, const std::string& key) {
        std::vector<std::string>& keys = data_.slots[slot].keys;
        const auto index = static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
        if (index == keys.size())
            keys.push_back(key);
        return index;
    }

    AttachmentKey readKey(std::size_t slot, const Json& key) {
        return key.is_null() ? AttachmentKey{} : keyIndex(slot, text(key));
    }

    // Of these values only the position is a length, so only it takes the scale here; images take
    // theirs in `attachmentAt`.
    BonePose readPlace(const Record& record) const {
        return {Point{record.number("x").value_or(0), record.number("y").value_or(0)} * scale_,
                record.number("rotation").value_or(0),
                {record.number("scaleX").value_or(1), record.number("scaleY").value_or(1)}};
    }

    void readBone(const Json& json) {
        const Record record(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone{text(record.required("name")), {}};
        require(!data_.findBone(bone.name), "the name is taken");
        // Looked up before this bone is added, so a parent must stand earlier in the file and a
        // bone can't be its own. `Skeleton::updateWorldTransform` relies on that order.
        if (const Json* parent = record.find("parent"))
            bone.parent = boneIndex(text(*parent));
        data_.bones.push_back(std::move(bone));
        data_.setupPose.bones.push_back(readPlace(record));
    }

    void readSlot(const Json& json) {
        const Record record(json, {"name", "bone", "attachment", "color", "blend"});
        SlotData slot{text(record.required("name")), boneIndex(text(record.required("bone")))};
        require(!data_.findSlot(slot.name), "the name is taken");
        if (const Json* blend = record.find("blend")) {
            require(text(*blend) == "normal" || text(*blend) == "add", "the blend is neither \"normal\" nor \"add\"");
            slot.blend = text(*blend) == "add" ? BlendMode::add : BlendMode::normal;
        }
        // The slot must be in the list before its attachment is read, since `readKey` may add the
        // key to it.
        const std::size_t index = data_.slots.size();
        data_.slots.push_back(std::move(slot));

        SlotPose pose;
        if (const Json* key = record.find("attachment"))
            pose.attachment = readKey(index, *key);
        if (const Json* tint = record.find("color"))
            pose.color = color(*tint);
        data_.setupPose.slots.push_back(pose);
        data_.setupPose.drawOrder.push_back(index);
    }

    // Any position comes already scaled from `readPlace`; here the scale goes to the image. At
    // scale 0.5, an image 100 wide with a scaleX of 2 shows 100 wide.
    Attachment attachmentAt(const std::string& frame, BonePose place = {}) const {
        place.scale = place.scale * scale_;
        return {frame, place.transform()};
    }

    // Null gives an entry that empties the slot, a string names the frame, and a table without a
    // name shows the frame called like the key.
    std::optional<Attachment> readAttachment(const std::string& key, const Json& json) const {
        if (json.is_null())
            return std::nullopt;
        if (json.is_string())
            return attachmentAt(text(json));
        const Record record(json, {"name", "x", "y", "rotation", "scaleX", "scaleY", "width", "height"});
        const Json* name = record.find("name");
        Attachment attachment = attachmentAt(name ? text(*name) : key, readPlace(record));
        // Left in the file's units, as the placement already carries the scale: a width of 50 at
        // scale 2 comes out as 100.
        attachment.width = record.number("width");
        attachment.height = record.number("height");
        return attachment;
    }

    void readSkin(const std::string& name, const Json& json) {
        Skin& skin = name == data_.defaultSkin.name ? data_.defaultSkin : data_.skins.emplace_back(Skin{name, {}});
        for (const auto& entry : table(json)) {
            const std::size_t slot = slotIndex(entry.first);
            within("slot", entry.first, [&] {
                for (const auto& [key, attachment] : table(entry.second))
                    skin.attachments[{slot, keyIndex(slot, key)}] = readAttachment(key, attachment);
            });
        }
    }

    // Gives each key that no skin besides the default one lists an attachment showing the frame of
    // the same name. `try_emplace` keeps what the default skin itself says, even an explicit null.
    // A key that another skin lists is left alone, so it shows nothing where neither the worn skin
    // nor the default one has it.
    void attachUnlistedKeys() {
        std::set<std::pair<std::size_t, std::size_t>> listed;
        for (const Skin& skin : data_.skins)
            for (const auto& entry : skin.attachments)
                listed.insert(entry.first);
        for (std::size_t slot = 0; slot < data_.slots.size(); ++slot)
            for (std::size_t key = 0; key < data_.slots[slot].keys.size(); ++key)
                if (!listed.contains({slot, key}))
                    data_.defaultSkin.attachments.try_emplace({slot, key}, attachmentAt(data_.slots[slot].keys[key]));
    }

    void readBoneTimelines(std::size_t bone, const Json& json, Animation& animation) const {
        const Record record(json, {"rotate", "translate", "scale"});
        const auto angle = [](Values values) { return number(values[0]); };
        const auto pair = [](Values values) { return Point{number(values[0]), number(values[1])}; };
        // Offsets are lengths and take the scale; angles and scale factors don't.
        const auto offset = [&](Values values) { return pair(values) * scale_; };
        animation.bones.push_back({bone, readTimeline(record, "rotate", {1, 1, true}, animation, angle),
                                   readTimeline(record, "translate", {2, 2, true}, animation, offset),
                                   readTimeline(record, "scale", {2, 2, true}, animation, pair)});
    }

    void readSlotTimelines(std::size_t slot, const Json& json, Animation& animation) {
        const Record record(json, {"attachment", "color"});
        const auto key = [&](Values values) { return readKey(slot, values[0]); };
        const auto tint = [](Values values) { return color(values[0]); };
        animation.slots.push_back({slot, readTimeline(record, "attachment", {}, animation, key),
                                   readTimeline(record, "color", {1, 1, true}, animation, tint)});
    }

    std::vector<std::size_t> readDrawOrder(const Json& moves) const {
        // Each key's moves count from the setup order, not from the previous key, so an empty
        // table restores that order.
        std::vector<std::size_t> order = data_.setupPose.drawOrder;
        std::vector<float> depth(order.begin(), order.end());
        // The extra half place takes a slot past the one that stands where it is going.
        for (const auto& [slot, move] : table(moves))
            if (const float places = number(move); places != 0)
                depth[slotIndex(slot)] += places + std::copysign(0.5f, places);
        // Of slots 0, 1 and 2, moving 0 by 1 gives the depths 1.5, 1 and 2, hence the order 1, 0,
        // 2. Slots that land on the same depth keep their setup order.
        std::ranges::stable_sort(order, {}, [&](std::size_t slot) { return depth[slot]; });
        return order;
    }

    void readAnimation(const std::string& name, const Json& json) {
        const Record record(json, {"duration", "bones", "slots", "drawOrder", "events"});
        Animation animation{name};
        for (const auto& bone : record.table("bones"))
            within("bone", bone.first, [&] { readBoneTimelines(boneIndex(bone.first), bone.second, animation); });
        for (const auto& slot : record.table("slots"))
            within("slot", slot.first, [&] { readSlotTimelines(slotIndex(slot.first), slot.second, animation); });
        animation.drawOrder =
            readTimeline(record, "drawOrder", {}, animation, [&](Values values) { return readDrawOrder(values[0]); });
        animation.events = readTimeline(record, "events", {1, 2}, animation, readEvent);
        // Must follow the timelines, which raise the duration as they are read. A stated duration
        // wins even when it is shorter than the last key's time; events after it then go
        // unreported, as `AnimationState` goes no further than the duration.
        animation.duration = record.number("duration").value_or(animation.duration);
        require(animation.duration >= 0, "the duration is negative");
        data_.animations.push_back(std::move(animation));
    }

    float scale_;
    SkeletonData data_;
};

} // namespace

SkeletonData SkeletonData::parse(std::string_view text, float scale) {
    try {
        return SkeletonReader(scale).read(Json::parse(text));
    } catch (const Json::exception& error) {
        // The JSON library's exceptions don't derive from std::runtime_error, the type that
        // callers of `parse` are told to expect.
        throw std::runtime_error(error.what());
    }
}

} // namespace engine
