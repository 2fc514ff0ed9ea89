#pragma once

#include "art/Files.h"
#include "art/Frame.h"
#include "engine/skeleton/Skeleton.h"

#include <nlohmann/json.hpp>

#include <set>

namespace art {

/// A skeleton source on its way to the file that the game reads: every attachment is checked against the frames it
/// will be drawn from, and those that show a part of a figure are put where the part is drawn.
class Rig {
public:
    explicit Rig(const Path& file);

    /// Every frame that the source names.
    std::set<std::string> frameNames() const;

    /// For a skeleton whose skins all draw from the same frames.
    void attach(const Frames& frames);
    /// For a skeleton with a sheet for each skin: makes the skin that is named like the figure out of its parts.
    void addCostume(const Path& figure, const Frames& parts);

    /// Throws when the skeleton still shows something that has no frame.
    void checkComplete() const;
    std::string text() const { return json_.dump(); }

private:
    void place(Json& skin, const Frames& frames);
    void placeAsDrawn(Json& attachment, std::size_t slot, Point center) const;

    Path file_;
    Json json_;
    engine::Skeleton setup_;
    /// The default skin as the source has it, which every costume starts from.
    Json sharedSkin_;
    /// By slot and attachment key, which may stand for a frame or wait for a costume to give it a meaning.
    std::set<std::pair<std::string, std::string>> unlistedKeys_;
    std::set<std::string> missingFrames_;
};

} // namespace art
