#pragma once

#include "art/Portraits.h"
#include "art/Sheet.h"

#include <set>

namespace art {

/// A folder of drawings with a sheet.json, whose members docs/art.md explains.
class SheetSource {
public:
    static bool isAt(const Path& folder);

    explicit SheetSource(const Path& folder);

    const Path& file() const { return file_; }
    TableKind table() const { return table_; }
    bool isTrimmed(const std::string& frame) const { return trimsAll_ || trimmed_.contains(frame); }
    /// Whether each frame is also an image of its own, beside the sheet.
    bool writesSingles() const { return writesSingles_; }
    /// The skeleton files that draw from this sheet.
    const std::vector<Path>& skeletons() const { return skeletons_; }

    /// Every source file that the frames are made from.
    std::vector<Path> inputs() const;
    Frames frames() const;

private:
    struct Borrowed {
        std::string name;
        Path file;
        float scale = 1;
    };

    void read(const std::string& member, const Json& value);
    Path resolve(const Json& relative) const;
    Frames framesOf(const Path& drawing) const;

    Path file_;
    std::vector<Path> drawings_;
    TableKind table_ = TableKind::sprite;
    bool trimsAll_ = false;
    std::set<std::string> trimmed_;
    bool writesSingles_ = false;
    int steps_ = 0;
    std::vector<Path> skeletons_;
    std::vector<Borrowed> borrowed_;
    std::optional<Portraits> portraits_;
};

} // namespace art
