#pragma once

#include "art/Frame.h"
#include "art/Xml.h"

namespace art {

/// An SVG source with everything it refers to. Every fault in it is thrown as a SourceError.
class Drawing {
public:
    explicit Drawing(Path file);

    /// All that decides how it looks.
    std::string text() const { return xml::text(document_); }
    Size size() const { return size_; }
    /// Where the point (0, 0) lies in a picture of scale 1.
    Point origin() const { return origin_; }

    /// The whole picture, with any animation in it standing at `seconds`.
    Bitmap render(float scale = 1, double seconds = 0) const;

    /// The parts of a figure, hidden ones too, each cut to its ink. Any other drawing is one frame named like its file.
    Frames frames() const;

private:
    Path file_;
    xml::Document document_;
    Size size_;
    Point origin_;
};

} // namespace art
