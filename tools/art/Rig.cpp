/*
 * Fits frames into a skeleton's JSON. A `Rig` holds the JSON that it edits beside a parsed copy,
 * which tells it the slots and where they stand in the setup pose. Frames come in through `attach`
 * for all skins at once, or through `addCostume` for one skin per figure. Both use `place`, which
 * fills in positions and notes missing frames, so `checkComplete` belongs after them.
 */
#include "art/Rig.h"

#include <fmt/format.h>

namespace art {
namespace {

using engine::SkeletonData;

std::shared_ptr<const SkeletonData> parse(const Path& file) {
    return blaming(file, [&] { return std::make_shared<SkeletonData>(SkeletonData::parse(readFile(file))); });
}

/// Keeps the file short, and far finer than the eye can tell.
double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

} // namespace

Rig::Rig(const Path& file) : file_(file), json_(readJson(file)), setup_(parse(file)) {
    // Keeps the default skin as it was written, because `addCostume` empties the one in the JSON.
    // The loop below then notes the keys that the parsed default skin has but the JSON doesn't
    // list.
    sharedSkin_ = json_["skins"].emplace("default", Json::object()).first.value();
    const SkeletonData& data = setup_.data();
    for (const auto& [where, attachment] : data.defaultSkin.attachments) {
        const engine::SlotData& slot = data.slots[where.first];
        const std::string& key = slot.keys[where.second];
        if (!sharedSkin_.value(slot.name, Json::object()).contains(key))
            unlistedKeys_.emplace(slot.name, key);
    }
}

std::set<std::string> Rig::frameNames() const {
    std::set<std::string> names;
    const auto add = [&](const engine::Skin& skin) {
        for (const auto& [where, attachment] : skin.attachments)
            if (attachment)
                names.insert(attachment->name);
    };
    add(setup_.data().defaultSkin);
    std::ranges::for_each(setup_.data().skins, add);
    return names;
}

void Rig::attach(const Frames& frames) {
    // Each unlisted key is taken as the name of its frame. Emptying the set tells `checkComplete`
    // that these keys are dealt with.
    for (const auto& [slot, key] : std::exchange(unlistedKeys_, {}))
        json_["skins"]["default"][slot][key] = key;
    for (Json& skin : json_["skins"])
        place(skin, frames);
}

void Rig::addCostume(const Path& figure, const Frames& parts) {
    Json& skins = json_["skins"];
    skins["default"] = Json::object();
    // The shared skin comes first, and the figure's own entries in the JSON are merged over it.
    // Drawn parts come last and `emplace` doesn't overwrite, so they fill only the keys that are
    // still free.
    Json skin = sharedSkin_;
    skin.update(skins.value(figure.stem().string(), Json::object()), true);
    for (const Frame& frame : parts) {
        if (!frame.part)
            throw SourceError(figure, "a costume needs parts with a data-frame");
        const auto& [id, slot, center] = *frame.part;
        if (!setup_.data().findSlot(slot))
            throw SourceError(figure, fmt::format("{} has no slot \"{}\"", file_.filename().string(), slot));
        skin[slot].emplace(id, frame.name);
        unlistedKeys_.erase({slot, id});
    }
    place(skin, parts);
    skins[figure.stem().string()] = std::move(skin);
    // The default skin was emptied above, so the keys that no costume has filled so far are listed
    // again, without a picture.
    for (const auto& [slot, key] : unlistedKeys_)
        skins["default"][slot][key] = nullptr;
}

void Rig::checkComplete() const {
    std::set<std::string> missing = missingFrames_;
    // A slot may wait in the setup pose for a part that no costume has yet. An animation may not.
    const SkeletonData& data = setup_.data();
    for (const auto& [name, key] : unlistedKeys_) {
        const std::size_t slot = *data.findSlot(name);
        if (const auto shown = data.setupPose.slots[slot].attachment; !shown || data.slots[slot].keys[*shown] != key)
            missing.insert(key);
    }
    if (!missing.empty())
        throw SourceError(file_, fmt::format("there is no frame for \"{}\"", fmt::join(missing, "\", \"")));
}

void Rig::place(Json& skin, const Frames& frames) {
    for (const auto& [slot, attachments] : skin.items())
        for (const auto& [key, attachment] : attachments.items()) {
            if (attachment.is_null())
                continue;
            // The short form "arm" becomes {"name": "arm"}, so that there is an object to hold the
            // position. An `x` or `y` given in the source stops the frame's own centre from being
            // used.
            if (attachment.is_string())
                attachment = {{"name", attachment}};
            const std::string name = attachment.value("name", key);
            const Frame* frame = findFrame(frames, name);
            if (!frame)
                missingFrames_.insert(name);
            else if (frame->part && !attachment.contains("x") && !attachment.contains("y"))
                placeAsDrawn(attachment, *setup_.data().findSlot(slot), frame->part->center);
        }
}

void Rig::placeAsDrawn(Json& attachment, std::size_t slot, Point center) const {
    const Transform own = Transform::placed(center, attachment.value("rotation", 0.f),
                                            {attachment.value("scaleX", 1.f), attachment.value("scaleY", 1.f)});
    // Chosen so that the slot's transform times `local` gives back the place in the drawing. For
    // an unturned slot at (100, 50) and a centre at (130, 40), x is 30 and y is -10.
    const Transform local = setup_.slotTransform(slot).inverse() * own;
    const float scaleX = std::hypot(local.a, local.b);
    // The old value is already part of `own`, so it has to go even when nothing replaces it.
    // Values that round to the usual one are left out.
    const auto set = [&](const char* member, double value, double usual) {
        attachment.erase(member);
        if (rounded(value) != usual)
            attachment[member] = rounded(value);
    };
    set("x", local.tx, 0);
    set("y", local.ty, 0);
    set("rotation", engine::degrees(std::atan2(local.b, local.a)), 0);
    set("scaleX", scaleX, 1);
    set("scaleY", scaleX > 0 ? local.determinant() / scaleX : 0, 1);
}

} // namespace art
