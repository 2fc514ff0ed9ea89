#pragma once

#include "art/Bitmap.h"

namespace art {

/// Draws into a bitmap, which must outlive it.
class Painter {
public:
    explicit Painter(Bitmap& target);

    cairo_t* cairo() const { return cairo_.get(); }

    void fill(const Rect& area, Color color, cairo_operator_t blend = CAIRO_OPERATOR_OVER);
    /// Draws the image, centred on its origin, under `transform`.
    void draw(const Bitmap& image, const Transform& transform, cairo_operator_t blend = CAIRO_OPERATOR_OVER);
    void draw(const Bitmap& image, Point topLeft);
    /// `start` is the left end of the baseline.
    void write(const std::string& text, Point start, float size, Color color);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo_;
};

} // namespace art
