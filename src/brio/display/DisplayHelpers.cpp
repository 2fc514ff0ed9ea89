/*
 * Builds display objects and puts them in place. Each constructor goes through `make`, which
 * creates the object in the engine's display and inserts it into the parent, if one was chosen
 * with `in`; anchor and position are set after that. The image overloads narrow step by step from
 * a path to a folder and path, and then to a frame. Fonts and the base directory are looked up
 * through the root at the time of the call.
 */
#include "brio/display/DisplayHelpers.h"

#include "brio/Root.h"

namespace brio {

namespace {

// Sets the anchor and position of an object that `make` may already have inserted, and returns it
// so that a constructor can end in a single expression.
template <class T>
Ref<T> placed(Ref<T> object, Point position, Point anchor) {
    object->setAnchor(anchor);
    object->setPosition(position);
    return object;
}

} // namespace

DisplayHelpers::DisplayHelpers(Root& root) : cache(root.runtime.display), root_(root) {}

// Copies the helper and changes the parent in the copy, so the original goes on inserting where it
// did. The parent is kept as a plain pointer and must outlive the copy's use.
DisplayHelpers DisplayHelpers::in(Group& parent) const {
    DisplayHelpers helpers = *this;
    helpers.parent_ = &parent;
    return helpers;
}

Ref<engine::Container> DisplayHelpers::newContainer(Size size) const {
    return make<engine::Container>(cache, size);
}

Ref<engine::Snapshot> DisplayHelpers::newSnapshot(Size size) const {
    return make<engine::Snapshot>(cache, size);
}

// The line's position is its starting point, so `from` serves both as an end and as the place to
// stand.
Ref<engine::Line> DisplayHelpers::newLine(Point from, Point to, Point anchor) const {
    return placed(make<engine::Line>(cache, from, to), from, anchor);
}

Ref<Shape> DisplayHelpers::newCircle(Point position, float radius, Point anchor) const {
    return placed(make<Shape>(cache, radius), position, anchor);
}

Ref<Shape> DisplayHelpers::newRect(Point position, Size size, Point anchor) const {
    return newRoundedRect(position, size, 0, anchor);
}

Ref<Shape> DisplayHelpers::newRoundedRect(Point position, Size size, float cornerRadius, Point anchor) const {
    return placed(make<Shape>(cache, size, cornerRadius), position, anchor);
}

// This overload applies `resolvePath`. The one that takes a folder uses its path as given.
Ref<Image> DisplayHelpers::newImage(std::string_view path, Point position, Point anchor) const {
    return newImage(engine::Folder::resource, resolvePath(path), position, anchor);
}

Ref<Image> DisplayHelpers::newImage(engine::Folder folder, std::string_view path, Point position, Point anchor) const {
    return newImage(cache.assets().image(path, folder), position, anchor);
}

Ref<Image> DisplayHelpers::newImage(const engine::Frame& frame, Point position, Point anchor) const {
    return placed(make<Image>(cache, frame), position, anchor);
}

Ref<Image> DisplayHelpers::newImageRect(std::string_view path, Size size, Point anchor) const {
    return newImageRect(engine::Folder::resource, resolvePath(path), size, anchor);
}

// The image is first made at the origin, then `size` replaces the one it got from its frame.
Ref<Image> DisplayHelpers::newImageRect(engine::Folder folder, std::string_view path, Size size, Point anchor) const {
    auto image = newImage(folder, path, {}, anchor);
    image->size = size;
    return image;
}

Ref<Sprite> DisplayHelpers::newSprite(std::shared_ptr<const engine::ImageSheet> sheet,
                                      std::vector<engine::Sequence> sequences, Point anchor) const {
    return placed(make<Sprite>(cache, std::move(sheet), std::move(sequences)), {}, anchor);
}

Ref<engine::Text> DisplayHelpers::newText(const TextOptions& options) const {
    // `options.font` is tried as a record's key first. Without a record it is passed on as the
    // font's own name, with no offset.
    const FontRecord* record = root_.fonts.find(options.font);
    const Point offset = record ? Point(record->xOffset, record->yOffset) : Point();
    // An offset in the options replaces the record's altogether; the two aren't added. With a
    // record offset of (0, 3) and an option of (1, 0), the text gets (1, 0).
    const auto text = make<engine::Text>(cache, options.text,
                                         engine::TextStyle{.font = record ? record->name : std::string(options.font),
                                                           .fontSize = options.fontSize,
                                                           .width = options.width,
                                                           .height = options.height,
                                                           .align = options.align,
                                                           .offset = options.offset.value_or(offset)});
    text->fillColor = options.color;
    return placed(text, options.position, options.anchor);
}

Ref<engine::Text> DisplayHelpers::newText(std::string_view text, std::string_view font, float fontSize,
                                          Color color) const {
    return newText({.text = text, .font = font, .fontSize = fontSize, .color = color});
}

// The paragraph keeps the lambda for later layouts, so it captures the root and not this helper,
// which may be a temporary from `in`. Lines are made through `root.display`, so this helper's
// parent receives the paragraph, and the paragraph then inserts its own lines.
Ref<Paragraph> DisplayHelpers::newParagraph(std::string_view text, int width, const ParagraphFormat& format) const {
    return make<Paragraph>(cache, text, width, format,
                           [&root = root_](const std::string& line, const ParagraphFormat& style) {
                               return root.display.newText(line, style.font, style.fontSize);
                           });
}

void DisplayHelpers::insert(Group& group, std::size_t index, std::initializer_list<Ref<DisplayObject>> objects,
                            bool resetTransform) {
    for (const auto& object : objects) {
        if (resetTransform) {
            // A `BitmapParagraph` counts as text here, being derived from `Paragraph`.
            const bool isText = dynamic_cast<engine::Text*>(object.get()) || dynamic_cast<Paragraph*>(object.get());
            object->x = object->y = object->rotation = 0;
            object->setScale(isText ? 0.5f : 1);
        }
        // Inserting A and then B at index 2 leaves B at 2 and A at 3.
        group.insertAt(index, *object);
    }
}

void DisplayHelpers::remove(std::initializer_list<Ref<DisplayObject>> objects) {
    for (const auto& object : objects)
        if (object)
            object->remove();
}

// Nothing is put between the base and the path, so the base must bring its own closing slash:
// "game/" and "img/a.png" give "game/img/a.png". "/img/a.png" gives "img/a.png" whatever the base.
// Without the constant, the path stays as it is.
std::string DisplayHelpers::resolvePath(std::string_view path) const {
    if (path.starts_with('/'))
        return std::string(path.substr(1));
    const std::string* base = root_.constants.find<std::string>("BASE_DIRECTORY");
    return (base ? *base : "") + std::string(path);
}

} // namespace brio
