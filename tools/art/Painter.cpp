/*
 * Draws rectangles, images and text into a bitmap through one Cairo context. `fill` and `draw`
 * save and restore its state, so operators and matrices don't leak into later calls, while `write`
 * sets its font and colour afresh each time.
 */
#include "art/Painter.h"

namespace art {

Painter::Painter(Bitmap& target) : cairo_(cairo_create(target.surface().get()), cairo_destroy) {}

void Painter::fill(const Rect& area, Color color, cairo_operator_t blend) {
    cairo_save(cairo());
    cairo_set_operator(cairo(), blend);
    cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
    cairo_rectangle(cairo(), area.left, area.top, area.width(), area.height());
    cairo_fill(cairo());
    cairo_restore(cairo());
}

void Painter::draw(const Bitmap& image, const Transform& transform, cairo_operator_t blend) {
    // Cairo refuses all further work after a matrix that it can't invert.
    if (std::abs(transform.determinant()) < 1e-5f)
        return;
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    const Rect area = Rect::around({}, image.size());
    cairo_save(cairo());
    cairo_set_operator(cairo(), blend);
    cairo_transform(cairo(), &matrix);
    // The source has to be set after the transform, because Cairo fixes a pattern to the matrix in
    // force at that moment.
    cairo_set_source_surface(cairo(), image.surface().get(), area.left, area.top);
    // Repeats the edge pixels outwards, so that filtering doesn't mix clear ones into the border.
    // The rectangle below limits what is drawn.
    cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo(), area.left, area.top, area.width(), area.height());
    cairo_fill(cairo());
    cairo_restore(cairo());
}

// The other overload centres the image, so it is given the centre of the box that starts at
// `topLeft`.
void Painter::draw(const Bitmap& image, Point topLeft) {
    draw(image, Transform::placed(Rect::at(topLeft, image.size()).center()));
}

void Painter::write(const std::string& text, Point start, float size, Color color) {
    cairo_select_font_face(cairo(), "Roboto Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo(), size);
    cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
    cairo_move_to(cairo(), start.x, start.y);
    cairo_show_text(cairo(), text.c_str());
    // Showing text leaves a current point at its end, which must not become part of the next path.
    cairo_new_path(cairo());
}

} // namespace art
