#pragma once

#include "brio/display/Paragraph.h"
#include "engine/display/Container.h"
#include "engine/display/Display.h"
#include "engine/display/Line.h"
#include "engine/display/Snapshot.h"

namespace brio {

class Root;

/// The anchor of everything that is given none.
inline constexpr Point centered{0.5, 0.5};

struct TextOptions {
    std::string_view text;
    /// A font record's key, or a font's own name.
    std::string_view font;
    float fontSize = 24;
    Color color;
    Point position;
    Point anchor = centered;
    /// Above 0, the size of an area that wraps the text.
    float width = 0;
    float height = 0;
    Align align = Align::left;
    /// In place of the font record's.
    std::optional<Point> offset;
};

/// The constructors of display objects. What they make stands at the front of the stage until it is inserted
/// somewhere: `display.in(panel).newImage("img/icon_coin.png")` does both.
class DisplayHelpers {
public:
    explicit DisplayHelpers(Root& root);

    /// The engine's own display.
    engine::Display& cache;

    /// The same constructors, inserting into `parent`.
    DisplayHelpers in(Group& parent) const;
    DisplayHelpers in(const Ref<Group>& parent) const { return in(*parent); }

    /// The first child is the lowest.
    template <class... Objects>
    Ref<Group> newGroup(const Ref<Objects>&... children) const {
        auto group = make<Group>(cache);
        group->insert(children...);
        return group;
    }
    Ref<engine::Container> newContainer(Size size) const;
    Ref<engine::Snapshot> newSnapshot(Size size) const;

    Ref<engine::Line> newLine(Point from, Point to, Point anchor = centered) const;
    Ref<Shape> newCircle(Point position, float radius, Point anchor = centered) const;
    Ref<Shape> newRect(Point position, Size size, Point anchor = centered) const;
    Ref<Shape> newRoundedRect(Point position, Size size, float cornerRadius, Point anchor = centered) const;

    Ref<Image> newImage(std::string_view path, Point position = {}, Point anchor = centered) const;
    /// The folder comes first, or the `{}` of `newImage(path, {}, anchor)` would be taken for one.
    Ref<Image> newImage(engine::Folder folder, std::string_view path, Point position = {},
                        Point anchor = centered) const;
    Ref<Image> newImage(const engine::Frame& frame, Point position = {}, Point anchor = centered) const;
    Ref<Image> newImageRect(std::string_view path, Size size = {380, 570}, Point anchor = centered) const;
    Ref<Image> newImageRect(engine::Folder folder, std::string_view path, Size size = {380, 570},
                            Point anchor = centered) const;
    Ref<Sprite> newSprite(std::shared_ptr<const engine::ImageSheet> sheet, std::vector<engine::Sequence> sequences,
                          Point anchor = centered) const;

    Ref<engine::Text> newText(const TextOptions& options) const;
    Ref<engine::Text> newText(std::string_view text, std::string_view font, float fontSize, Color color = {}) const;
    /// `width` is in characters.
    Ref<Paragraph> newParagraph(std::string_view text, int width, const ParagraphFormat& format = {}) const;

    /// Constructs any other kind of object.
    template <class T, class... Arguments>
    Ref<T> make(Arguments&&... arguments) const {
        auto object = cache.make<T>(std::forward<Arguments>(arguments)...);
        if (parent_)
            parent_->insert(*object);
        return object;
    }

    /// Inserts each object at the same index, so that the later ones end up below. `resetTransform` takes them back
    /// to the origin, unturned and at scale 1, texts at 0.5.
    static void insert(Group& group, std::size_t index, std::initializer_list<Ref<DisplayObject>> objects,
                       bool resetTransform = false);
    /// Passes over empty references.
    static void remove(std::initializer_list<Ref<DisplayObject>> objects);

    /// A resource's path, after `BASE_DIRECTORY` unless it starts with a slash.
    std::string resolvePath(std::string_view path) const;

private:
    Root& root_;
    Group* parent_ = nullptr;
};

} // namespace brio
