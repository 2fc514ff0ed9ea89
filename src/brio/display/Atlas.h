#pragma once

#include "brio/display/DisplayHelpers.h"
#include "engine/display/ImageSheet.h"

namespace brio {

struct ClipOptions {
    /// In place of the clip's own.
    std::optional<int> start;
    std::optional<int> count;
    /// For one pass.
    std::optional<Duration> time;
    /// 0 repeats without end.
    int loopCount = 0;
};

/// A handle on a packed sheet, whose frames it finds by name in any case: "rock" for "Rock.png". Frames numbered
/// from 1, such as "coin01" and "coin02", also form the clip "coin". The sheet is freed with its last user.
class Atlas {
public:
    using Index = std::map<std::string, int, std::less<>>;

    /// Null when no frame has that name, or, unless `exact`, contains it.
    Ref<Image> still(std::string_view name, Point anchor = centered, bool exact = false) const;
    /// Not yet playing. Throws for a name that is neither a clip's nor a frame's.
    Ref<Sprite> clip(std::string_view name, const ClipOptions& options = {}, Point anchor = centered) const;

    std::shared_ptr<const engine::ImageSheet> get() const;
    /// Frame numbers by key and by clip name.
    const Index& frames() const { return sheet().index; }
    void printFrames() const;
    /// Lets go of the sheet before the handle itself goes. The handle can't be used afterwards.
    void clean() { sheet_.reset(); }

private:
    friend class AtlasCache;

    struct Sheet {
        Sheet(const std::shared_ptr<engine::Texture>& texture, const engine::FrameTable& table);

        engine::ImageSheet images;
        Index index;
        Index clipLengths;
    };

    Atlas(Root& root, std::shared_ptr<const Sheet> sheet) : root_(&root), sheet_(std::move(sheet)) {}

    const Sheet& sheet() const;

    Root* root_;
    std::shared_ptr<const Sheet> sheet_;
};

/// Makes atlas handles. All handles on one path share its sheet.
class AtlasCache {
public:
    explicit AtlasCache(Root& root) : root_(root) {}

    /// `path` has no ".png". The size and the frames count only for the call that builds the sheet; a height of 0
    /// is the width. Throws when the frame table is missing or holds a name without an extension.
    Atlas operator()(std::string_view path, std::optional<Size> contentSize = {},
                     const engine::FrameTable* frames = nullptr);

private:
    Root& root_;
    std::map<std::string, std::weak_ptr<const Atlas::Sheet>> sheets_;
};

} // namespace brio
