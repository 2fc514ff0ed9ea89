/*
 * Renders SVG sources into bitmaps through librsvg, whole or part by part. A Drawing holds the
 * linked document; each picture comes from a copy of it, altered as needed and then handed as text
 * to a Renderer. Changes to the copy must therefore come before its Renderer is made.
 */
#include "art/Drawing.h"

#include "art/Painter.h"
#include "art/SvgAnimation.h"
#include "art/SvgLinker.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <sstream>

namespace art {
namespace {

class Renderer {
public:
    explicit Renderer(const xml::Document& document) {
        const std::string text = xml::text(document);
        GError* error = nullptr;
        handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        check(error);
    }

    /// Draws the element with that id where it stands, or else everything.
    Bitmap render(Size size, const std::string& id = "") const {
        // Never 0, which Bitmap refuses: a length of 0.4 still gives one pixel.
        const auto pixels = [](float length) { return std::max(1, static_cast<int>(std::lround(length))); };
        Bitmap image(pixels(size.width), pixels(size.height));
        const RsvgRectangle viewport{0, 0, size.width, size.height};
        GError* error = nullptr;
        // A null id draws the whole document. The Painter and the "#" string are temporaries that
        // last until the call has returned.
        rsvg_handle_render_layer(handle_.get(), Painter(image).cairo(), id.empty() ? nullptr : ("#" + id).c_str(),
                                 &viewport, &error);
        check(error);
        return image;
    }

private:
    static void check(GError* error) {
        // Takes ownership, so the error is freed once its message has been copied into the
        // exception. Null means success.
        if (const std::unique_ptr<GError, decltype(&g_error_free)> owned{error, g_error_free})
            throw std::runtime_error(owned->message);
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
};

std::istringstream numbersIn(const xmlNode* element, const std::string& attribute) {
    std::string text = xml::attribute(element, attribute).value_or("");
    // A viewBox may separate its numbers with commas or spaces. A missing attribute gives an empty
    // stream, so that reading from it fails.
    std::ranges::replace(text, ',', ' ');
    return std::istringstream(text);
}

} // namespace

Drawing::Drawing(Path file) : file_(std::move(file)), document_(readLinkedSvg(file_)) {
    const xmlNode* root = xml::root(document_);
    Point corner;
    Size view;
    if (!(numbersIn(root, "width") >> size_.width) || !(numbersIn(root, "height") >> size_.height) ||
        !(numbersIn(root, "viewBox") >> corner.x >> corner.y >> view.width >> view.height) ||
        std::min({size_.width, size_.height, view.width, view.height}) <= 0)
        throw SourceError(file_, "needs a width, a height and a viewBox");
    // With a viewBox of "-50 -100 100 200" and a size of 200 x 400, the origin lies 50 * 200 / 100
    // = 100 across and 100 * 400 / 200 = 200 down.
    origin_ = {-corner.x * size_.width / view.width, -corner.y * size_.height / view.height};
}

Bitmap Drawing::render(float scale, double seconds) const {
    return blaming(file_, [&] {
        const xml::Document still = xml::copy(document_);
        freezeAnimations(still, seconds);
        return Renderer(still).render({size_.width * scale, size_.height * scale});
    });
}

Frames Drawing::frames() const {
    const xml::Document figure = xml::copy(document_);
    Frames frames;
    for (xmlNode* element : xml::elements(xml::root(figure))) {
        const auto name = xml::attribute(element, "data-frame");
        if (!name)
            continue;
        const std::string id = xml::attribute(element, "id").value_or("");
        if (id.empty())
            throw SourceError(file_, fmt::format("the part \"{}\" has no id", *name));
        // Lets hidden parts show, since the Renderer parses figure only after this loop.
        xml::removeAttribute(element, "display");
        frames.push_back({*name, {}, Part{id, xml::attribute(element, "data-slot").value_or(id)}});
    }
    if (frames.empty())
        return {{file_.stem(), render()}};

    blaming(file_, [&] {
        const Renderer renderer(figure);
        for (Frame& frame : frames) {
            // Drawn at full size, so that the ink box also tells where the part stands. A box from
            // 10 to 30 with the origin at 100 puts the centre at 20 - 100 = -80.
            const Bitmap inPlace = renderer.render(size_, frame.part->id);
            const Box ink = inPlace.inkBox(Frame::margin);
            if (ink.empty())
                throw std::runtime_error(fmt::format("the part \"{}\" shows nothing inside the viewBox", frame.name));
            frame.image = inPlace.cut(ink);
            frame.part->center = Point{ink.x + ink.width / 2.0, ink.y + ink.height / 2.0} - origin_;
        }
    });
    return frames;
}

} // namespace art
