/*
 * Builds the objects of an object layer, one short-lived ObjectBuilder for each record. It picks
 * one way to draw the object, and that way typically shows a view, notes the physics that are
 * wanted, and sets the properties or defers them. No body is made here: the notes and the deferred
 * properties stay on the object for a later step. Positions are in the editor's space while an
 * object is built, and are shifted by the map's centring at the end, before the object and its
 * view settle on one name.
 */
#include "brio/Root.h"
#include "brio/strings.h"
#include "tidemark/StrokeText.h"
#include "tidemark/tiled/Builder.h"

#include <utility>

namespace tidemark::tiled {

using engine::BodyType;

namespace {

constexpr Color defaultFill = "AAAAAA"_rgb.withAlpha(0x33 / 255.f);
constexpr Color defaultStroke = "7A7A7A"_rgb.withAlpha(0x88 / 255.f);
constexpr Color missingImage{1, 0, 0, 0.5f};
constexpr float largestFont = 500;

Align alignNamed(const Value& name) {
    // Any other value, or none, centres the text.
    return name.text() == "left" ? Align::left : name.text() == "right" ? Align::right : Align::center;
}

/// Builds one object of an object layer.
class ObjectBuilder {
public:
    ObjectBuilder(Builder& builder, MapObject& object)
        : builder_(builder), display_(builder.map.display()), object_(object), record_(object.record),
          layer_(object.layer) {}

    void build() {
        // Charged up front, because the layer's properties are copied into the object whichever
        // way it is drawn.
        builder_.spendOn(layer_.objectProperties);
        // Set before anything is drawn, so that a render hook already finds them on the object.
        object_.recordPosition = position_;
        object_.name = record_.name;
        object_.type = record_.type;
        object_.tileSize = builder_.map.data.tileSize;
        const std::string type = brio::lower(record_.type);
        // A tile object goes on to drawTile even when it isn't to be rendered, because the answer
        // there also depends on the kind of tile set. The tests that follow go by form before
        // type, so a polygon of type "button" is drawn as a line.
        if (!isRendered() && !record_.gid)
            leaveUndrawn();
        else if (record_.ellipse)
            drawEllipse();
        else if (!record_.polygon.empty() || !record_.polyline.empty())
            drawLine();
        else if (record_.gid)
            builder_.forEachSetWith(*record_.gid, [this](TileSet& set, int local) { drawTile(set, local); });
        else if (type == "button" || type == "text")
            drawLabelled();
        else
            drawRectangle();
        finish();
    }

private:
    enum class Filter { read, ignored };

    bool isRendered() const {
        // Either the layer or the object can turn drawing off, and neither can turn it on again
        // for the other.
        return !layer_.fields.get("render").isFalse() && !record_.properties.get("render").isFalse();
    }

    template <class T>
    T& show(const Ref<T>& view) {
        layer_.insert(view);
        object_.view = view;
        return *view;
    }

    PhysicsData& notePhysics(std::optional<BodyType> defaultType, Filter filter = Filter::read) {
        builder_.spendOn(layer_.physicsData);
        // Starts from a copy of the layer's settings, which the object's own then override. The
        // returned reference lasts until the next call for the same object, which replaces the
        // data.
        PhysicsData& physics = *(object_.physicsData = std::make_unique<PhysicsData>(layer_.physicsData));
        for (const auto& [name, value] : record_.properties) {
            const MarkedName marked(name);
            if (marked.marker == MarkedName::Marker::physics)
                physics.set(marked.key, value);
            else if (marked.marker == MarkedName::Marker::collision && filter == Filter::read)
                physics.setFilter(marked.key, value);
        }
        // The default counts only when neither the layer nor the object has named a type.
        if (physics.enabled && !physics.type)
            physics.type = defaultType;
        return physics;
    }

    void setProperties() {
        // The layer's properties go first, so that the object's own replace them.
        object_.set(layer_.objectProperties);
        object_.set(record_.properties);
    }

    void setOrDeferProperties() {
        // Without a body to come, the properties can be applied at once. Otherwise they wait,
        // since assign drops a body's settings while there is no body.
        if (!object_.hasPhysics())
            return setProperties();
        object_.objectProperties = record_.properties;
        // Insert leaves existing keys alone, so here the record has to come first for the object's
        // own values to win: a layer's alpha of 0.5 doesn't replace the object's 1.
        object_.objectProperties.insert(layer_.objectProperties.begin(), layer_.objectProperties.end());
    }

    template <class Stroked>
    void stroke(Stroked& view) const {
        // The colour may come from the layer, as the fields hold its properties too. The width is
        // read from the object's record alone.
        view.strokeColor = object_.fields.get("strokeColor").color().value_or(defaultStroke);
        view.strokeWidth = record_.properties.get("strokeWidth").number().value_or(2);
    }

    void offerToHook() {
        // A hook that returns null leaves the object without a view.
        if (const auto& hook = builder_.options.onCustomRender)
            if (const auto view = hook(object_))
                show(view);
    }

    void leaveUndrawn() {
        // The flips are read from the fields, so these have to be filled first. The hook comes
        // last and sees both.
        setProperties();
        object_.flipX = object_.fields.get("xScale").number() == -1;
        object_.flipY = object_.fields.get("yScale").number() == -1;
        offerToHook();
    }

    void drawEllipse() {
        const auto [width, height] = record_.size;
        const float diameter = std::max(width, height);
        // A circle of the larger diameter is squeezed into the ellipse: 40 by 20 gives a radius of
        // 20 and scales of 1 and 0.5. The body gets the same radius, without the scales.
        Shape& circle = show(display_.make<Shape>(display_, diameter / 2));
        circle.setPosition(Rect::at(position_, record_.size).center());
        // An object without a size keeps its scale instead of dividing by zero.
        if (diameter > 0)
            circle.xScale = width / diameter, circle.yScale = height / diameter;
        if (PhysicsData& physics = notePhysics(BodyType::staticBody); physics.enabled)
            physics.radius = diameter / 2;
        // Applied after the placement, so that a property such as "x" or "xScale" has the last
        // word, and before the colours, which are read from the fields.
        setProperties();
        circle.fillColor = object_.fields.get("fillColor").color().value_or(defaultFill);
        stroke(circle);
    }

    void drawLine() {
        const bool closed = !record_.polygon.empty();
        const std::vector<Point>& points = closed ? record_.polygon : record_.polyline;
        // build calls this only with at least one point. A single point is used for both ends,
        // since the index is then 0.
        const auto line = display_.make<engine::Line>(display_, points[0], points[points.size() > 1]);
        for (std::size_t i = 2; i < points.size(); ++i)
            line->append(points[i]);
        if (closed)
            line->append(points[0]);
        // A line stands on its first point, whereas the points and the body are measured from the object's position.
        Group& holder = show(display_.make<Group>(display_));
        holder.insert(line);
        holder.setPosition(position_);

        // No default type is passed, because only the chain falls back on a static body. A solid
        // shape may leave the type open.
        PhysicsData& physics = notePhysics(std::nullopt);
        if (physics.enabled && physics.isShape) {
            physics.shape = points;
        } else if (physics.enabled) {
            physics.chain = points;
            // The body closes a polygon by this flag, while the drawn line was closed by repeating
            // its first point.
            physics.connectFirstAndLastChainVertex = closed;
            physics.type = physics.type.value_or(BodyType::staticBody);
        }
        setProperties();
        stroke(*line);
    }

    void drawTile(TileSet& set, int local) {
        // Runs once for each tile set that has the tile, and each run copies the properties again,
        // so each is charged.
        builder_.spendOn(record_.properties);
        builder_.spendOn(layer_.objectProperties);
        // An earlier set has already drawn this object. Its view is centred now, as finish reaches
        // only the last one. The exchange then moves just the Piece part to `covered` and leaves
        // it empty, while the name, the type and the rest stay on the object.
        if (object_.view) {
            centre();
            layer_.covered.push_back(std::exchange<Piece>(object_, {}));
        }
        // Both may be left over from the earlier set: centre has shifted the position, and a
        // custom mark would keep finish from centring the new view.
        object_.recordPosition = position_;
        object_.isCustom = false;
        PhysicsData& physics = notePhysics(BodyType::dynamic);
        // Only a tile from a collection can be left undrawn; a grid's tile is drawn whatever
        // "render" says.
        if (!set.isGrid() && !isRendered())
            return leaveTileUndrawn(set.imageName(local));

        Ref<DisplayObject> view = set.makeTile(local);
        // A missing picture leaves a translucent red rectangle of the object's size, so the object
        // still has a view to place and to carry a body.
        if (!view) {
            view = display_.make<Shape>(display_, record_.size);
            view->fillColor = missingImage;
        }
        show(view);
        if (wantsOutline()) {
            // Larger objects are traced more coarsely: 200 by 200 gives 10. The result is kept
            // from 4 to 12, so 40 by 40, which rounds to 2, uses 4.
            const long rounded = std::lround((record_.size.width + record_.size.height) * 0.025);
            physics.outline = set.outline(local, static_cast<int>(std::clamp(rounded, 4L, 12L)));
            builder_.budget.spend(static_cast<double>(physics.outline.size()) / 32);
        }
        // The middle is taken from the view before placeTile scales it, so the shapes are in the
        // picture's own size. Shapes are noted for an enabled layer even when the object itself
        // has physics turned off.
        if (physics.enabled || layer_.physicsData.enabled)
            noteCollisionShapes(physics, set.tile(local), Point(view->width(), view->height()) * 0.5f);
        placeTile(*view);
        // After the placement, so that properties applied at once can override it.
        setOrDeferProperties();
    }

    bool wantsOutline() const {
        // Looks at the object's own properties only. The value may be in any case, but the key has
        // to be "shape" exactly.
        return std::ranges::any_of(record_.properties, [](const auto& property) {
            const MarkedName marked(property.first);
            return marked.marker == MarkedName::Marker::physics && marked.key == "shape" &&
                   brio::lower(property.second.text().value_or("")) == "auto";
        });
    }

    static void noteCollisionShapes(PhysicsData& physics, const TileData& tile, Point middle) {
        for (const ObjectData& part : tile.collisionObjects) {
            std::vector<Point> points = part.polygon.empty() ? part.polyline : part.polygon;
            // collisionShape skips the first point, so a polygon repeats it at the end to keep all
            // its corners. A polyline does lose its first point.
            if (!part.polygon.empty())
                points.push_back(part.polygon.front());
            if (!points.empty())
                physics.body.push_back(collisionShape(points, part.position - middle));
        }
    }

    /// The editor turns a tile object around its bottom-left corner; from here on it turns and flips around its centre.
    void placeTile(DisplayObject& view) const {
        // A record or a picture without a width keeps the view's own scale, which also avoids
        // dividing by zero. The height is treated alike.
        if (record_.size.width > 0 && view.width() > 0)
            view.xScale = record_.size.width / view.width();
        if (record_.size.height > 0 && view.height() > 0)
            view.yScale = record_.size.height / view.height();
        view.rotation = record_.rotation;
        view.setPosition(position_);
        view.setAnchor({0, 1});
        // Finds where the picture's middle lies once it is scaled and turned around the corner,
        // and moves the position there, so that changing the anchor next leaves the picture in
        // place. An unturned tile of 32 by 32 at (100, 200) gets (116, 184).
        view.setPosition(view.transform().apply(Point()));
        view.setAnchor(brio::centered);
        // The flips come last. Mirrored around the corner, the picture would land on the other
        // side of it.
        view.xScale *= record_.gid->scale().x;
        view.yScale *= record_.gid->scale().y;
    }

    void leaveTileUndrawn(const std::string& image) {
        setOrDeferProperties();
        object_.image = image;
        object_.flipX = record_.gid->scale().x < 0;
        object_.flipY = record_.gid->scale().y < 0;
        // Centred before the hook is called, so the hook finds the final position. The mark set
        // next keeps finish from shifting the object, or the hook's view, a second time.
        centre();
        object_.isCustom = true;
        offerToHook();
    }

    void drawLabelled() {
        Group& group = show(display_.make<Group>(display_));
        group.insert(object_.hit = display_.make<Shape>(display_, record_.size));
        // The shape is there for touches over the whole of the object's area, so it is hidden and
        // yet hit-testable.
        object_.hit->isVisible = false;
        group.isHitTestable = object_.hit->isHitTestable = true;
        group.insert(object_.label = makeLabel());
        object_.label->fillColor = record_.properties.get("color").color().value_or(Color());
        // The group stands at the rectangle's centre, so its parts keep their place around its
        // origin and it turns around its middle.
        group.setPosition(Rect::at(position_, record_.size).center());
        group.rotation = record_.rotation;
        // The object's own "collision:" properties are passed over here, so the filter is the
        // layer's.
        notePhysics(BodyType::staticBody, Filter::ignored);
        setOrDeferProperties();
        // An outlined text is a texture of its own.
        if (record_.properties.get("stroked").isSet())
            builder_.budget.spend(static_cast<double>(object_.label->width()) * object_.label->height() / 64);
    }

    Ref<DisplayObject> makeLabel() const {
        const Properties& properties = record_.properties;
        const std::string text = properties.get("text").text().value_or(" ");
        // The size defaults to 20 and is held from 1 to 500: a size of 0 becomes 1, and 900
        // becomes 500.
        const engine::TextStyle style{.font = properties.get("font").text().value_or(""),
                                      .fontSize =
                                          std::clamp(properties.get("size").number().value_or(20), 1.f, largestFont),
                                      .width = record_.size.width,
                                      .align = alignNamed(properties.get("align"))};
        if (!properties.get("stroked").isSet())
            return display_.make<engine::Text>(display_, text, style);
        // An outlined text is charged by its length before it is made, and by its area in
        // drawLabelled once its size is known.
        builder_.budget.spend(25 + static_cast<double>(text.size()));
        return StrokeText::make(
            builder_.map.root,
            {.text = text, .font = style.font, .fontSize = style.fontSize, .align = style.align, .width = style.width});
    }

    void drawRectangle() {
        Shape& rectangle = show(display_.make<Shape>(display_, record_.size));
        // Anchored at its top-left corner, as MapObject::center expects.
        rectangle.setAnchor({0, 0});
        rectangle.setPosition(position_);
        rectangle.rotation = record_.rotation;
        notePhysics(BodyType::staticBody, Filter::ignored);
        setOrDeferProperties();
        // Without a fill colour among the fields, the shape keeps its own look and gets no stroke
        // either.
        if (const auto fill = object_.fields.get("fillColor").color()) {
            rectangle.fillColor = *fill;
            stroke(rectangle);
        }
    }

    // Has to run once for each piece, as a second run would shift it again. drawTile does it for
    // covered pieces, and finish for the last.
    void centre() {
        if (object_.isCustom)
            return;
        object_.recordPosition = object_.recordPosition + builder_.centring();
        // Added to the current position, so an "x" or "y" property that was applied earlier counts
        // in the editor's space too.
        if (object_.view)
            object_.view->setPosition(object_.view->position() + builder_.centring());
    }

    void finish() {
        centre();
        object_.adoptNames();
        // A name that the view already has, from a property or from the hook, wins and is copied
        // to the object. An unnamed view takes the object's.
        if (object_.view && object_.view->name.empty())
            object_.view->name = object_.name;
        else if (object_.view)
            object_.name = object_.view->name;
    }

    // Members are initialised in this order, and `position_` reads `builder_` and `record_`, so it
    // has to stay behind them.
    Builder& builder_;
    engine::Display& display_;
    MapObject& object_;
    const ObjectData& record_;
    Layer& layer_;
    /// In the editor's space.
    const Point position_ = record_.position + builder_.offset();
};

} // namespace

void buildObjectLayer(Builder& builder, Layer& layer, const LayerData& data) {
    for (const ObjectData& record : data.objects) {
        builder.budget.spend(3);
        // The deque doesn't move its elements when it grows at the end, so pointers to earlier
        // objects, such as a hook may keep, stay valid.
        ObjectBuilder(builder, layer.objects.emplace_back(record, layer)).build();
    }
}

} // namespace tidemark::tiled
