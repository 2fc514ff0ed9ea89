/*
 * Turns a layout's JSON table into a list of entries that can be built without looking at JSON
 * again. Four readers handle each named element in turn, for wiring, placement, body and look, and
 * share one `Fields`, which remembers the keys it was asked for. Wiring comes first because
 * placement depends on the type it settles. A key that no reader asked for is an error at the end,
 * so a misspelt field fails instead of being ignored. `copyFieldsTo` later applies the collected
 * display properties to an object.
 */
#include "plugins/Stage/Layout.h"

#include "brio/strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <set>

namespace plugins {

using engine::Json;
using Type = LayoutEntry::Type;

namespace {

/// Reads an entry's fields, and knows afterwards which nobody asked for.
class Fields {
public:
    // Both are kept by reference, so they must outlive this object.
    Fields(const Json& entry, const brio::ScreenMetrics& screen) : entry_(entry), screen_(screen) {}

    // Leaves the key unasked: testing for a field while detecting the type doesn't count as
    // reading it.
    bool has(const char* key) const { return entry_.contains(key); }
    const std::string& current() const { return current_; }

    // Records the key even if the entry lacks it. An error thrown while its value is converted is
    // then reported under this key. The result points into the entry.
    const Json* find(const char* key) {
        asked_.insert(current_ = key);
        return has(key) ? &entry_[key] : nullptr;
    }

    template <class T>
    T get(const char* key, T fallback = {}) {
        // The fallback covers only an absent key. A value of the wrong kind, null included,
        // throws.
        const Json* value = find(key);
        return value ? value->get<T>() : fallback;
    }

    /// A number, or a multiple of the screen's width or height: "2W", "0.5H".
    std::optional<float> number(const char* key) {
        const Json* value = find(key);
        if (!value || !value->is_string())
            return value ? std::optional(value->get<float>()) : std::nullopt;
        // On a screen 320 wide, "0.5W" splits into 0.5 and 'W' and gives 160. A quoted plain
        // number such as "20" is refused, as its last character is no unit.
        const std::string text = *value;
        const auto factor = brio::toNumber(text.substr(0, text.size() - 1));
        if (!factor || (text.back() != 'W' && text.back() != 'H'))
            throw std::runtime_error("not a length");
        return *factor * (text.back() == 'W' ? screen_.screenWidth : screen_.screenHeight);
    }

    // Takes a hex string or an array of three or four components. Without the fourth, alpha is 1;
    // with fewer than three, `at` throws.
    std::optional<Color> color(const char* key) {
        const Json* value = find(key);
        if (!value || value->is_string())
            return value ? brio::hexColor(value->get<std::string>()) : std::nullopt;
        return brio::rgb(value->at(0), value->at(1), value->at(2), value->size() > 3 ? value->at(3).get<double>() : 1);
    }

    template <class T>
    std::optional<T> choice(const char* key, std::initializer_list<std::pair<std::string_view, T>> options) {
        const std::string word = get<std::string>(key);
        for (const auto& [name, value] : options)
            if (name == word)
                return value;
        // An absent key and one written as "" both read as an empty word; only the second is an
        // error.
        if (has(key))
            throw std::runtime_error("not one of its values");
        return std::nullopt;
    }

    // Must run after all readers. The assignment inside the test makes `current` name the
    // offending key when this throws.
    void rejectUnknown() {
        for (const auto& [key, value] : entry_.items())
            if (!asked_.contains(current_ = key))
                throw std::runtime_error("no such field");
    }

private:
    const Json& entry_;
    const brio::ScreenMetrics& screen_;
    std::set<std::string> asked_;
    std::string current_;
};

// The order of the tests decides for entries that fit several types: one with "text" and "width"
// is a text, and one with "path" and "radius" an image.
Type detectType(const Fields& fields) {
    if (fields.has("class"))
        return Type::view;
    if (fields.has("path") || fields.has("sheet"))
        return Type::image;
    if (fields.has("radius"))
        return Type::circle;
    if (fields.has("text"))
        return Type::text;
    // A rectangle needs both sides. A corner radius or one side alone gives `incomplete`, not
    // `undetected`.
    if (fields.has("cornerRadius") || fields.has("width") || fields.has("height"))
        return fields.has("width") && fields.has("height") ? Type::rect : Type::incomplete;
    return fields.has("isGroup") ? Type::group : Type::undetected;
}

void readWiring(Fields& fields, LayoutEntry& entry) {
    // Called just to mark the key as asked, since `detectType` tests it with `has`. Its presence
    // counts, not its value.
    fields.find("isGroup");
    // A written type wins over the detected one. "view" isn't among the words, so a view comes
    // only from `class`, while `bitmapText` is never detected and has to be written.
    entry.type = fields
                     .choice<Type>("type", {{"image", Type::image},
                                            {"circle", Type::circle},
                                            {"text", Type::text},
                                            {"bitmapText", Type::bitmapText},
                                            {"rect", Type::rect},
                                            {"group", Type::group}})
                     .value_or(detectType(fields));
    entry.className = fields.get<std::string>("class");
    entry.delegate = fields.get<std::string>("delegate");
    entry.touch = fields.get<std::string>("touch");
    entry.group = fields.get<std::string>("group");
    // A boolean switches the namesake controller, a string gives one path and an array several.
    if (const Json* named = fields.find("_controller")) {
        if (named->is_boolean())
            entry._controller.namesake = *named;
        else
            entry._controller.paths =
                named->is_string() ? std::vector<std::string>(1, *named) : named->get<std::vector<std::string>>();
    }
}

void readPlacement(Fields& fields, LayoutEntry& entry) {
    using Object = DisplayObject;
    // Only the keys that are present are collected, so `copyFieldsTo` leaves an object's other
    // properties as they are.
    for (const auto& [key, member] : {std::pair{"x", &Object::x},
                                      {"y", &Object::y},
                                      {"z", &Object::z},
                                      {"alpha", &Object::alpha},
                                      {"xScale", &Object::xScale},
                                      {"yScale", &Object::yScale},
                                      {"rotation", &Object::rotation},
                                      {"anchorX", &Object::anchorX},
                                      {"anchorY", &Object::anchorY}})
        if (const auto value = fields.number(key))
            entry.numbers.emplace_back(member, *value);
    for (const auto& [key, member] :
         {std::pair{"isVisible", &Object::isVisible}, {"isHitTestable", &Object::isHitTestable}})
        if (const Json* value = fields.find(key))
            entry.flags.emplace_back(member, value->get<bool>());
    // The anchors are in `numbers` too, but there only when written; this point is complete, with
    // the centre as default.
    entry.anchor = {fields.number("anchorX").value_or(0.5), fields.number("anchorY").value_or(0.5)};

    // An element's own offset key wins. Without it, a primitive's "x": 10 means 10 from its place
    // on the screen, whereas for a view "x" doesn't count as an offset.
    const auto offset = [&](const char* own, const char* position) {
        return fields.number(own).value_or(entry.type == Type::view ? 0 : fields.number(position).value_or(0));
    };
    // Read even without `_orient`, because an entry that has "_x" but doesn't orient would
    // otherwise be rejected for an unknown field.
    Oriented oriented;
    oriented.fraction = {fields.number("_x").value_or(0), fields.number("_y").value_or(0)};
    oriented.fromRight = fields.get<std::string>("_screenX") == "right";
    oriented.fromBottom = fields.get<std::string>("_screenY") == "bottom";
    oriented.offset = {offset("_X", "x"), offset("_Y", "y")};
    if (fields.get<bool>("_orient"))
        entry._orient = oriented;
}

void readBody(Fields& fields, LayoutEntry& entry) {
    using enum engine::BodyType;
    entry.bodyType = fields.choice<engine::BodyType>(
        "bodyType", {{"static", staticBody}, {"kinematic", kinematic}, {"dynamic", dynamic}});
    // Either key is enough for a body: `bodyType` alone keeps the default fixture, and
    // `bodyProperties` alone makes the body dynamic.
    const Json* given = fields.find("bodyProperties");
    if (!given)
        return;
    entry.bodyType = entry.bodyType.value_or(dynamic);
    engine::Fixture& fixture = entry.bodyProperties;
    // What isn't given keeps the fixture's own default. These are plain numbers, not multiples of
    // the screen, and `rejectUnknown` sees only the outer key.
    fixture.density = given->value("density", fixture.density);
    fixture.friction = given->value("friction", fixture.friction);
    fixture.bounce = given->value("bounce", fixture.bounce);
    fixture.isSensor = given->value("isSensor", false);
    if (given->contains("radius"))
        fixture.shape = engine::CircleShape{given->at("radius")};
}

void readLook(Fields& fields, LayoutEntry& entry) {
    using Entry = LayoutEntry;
    // Assigned even when absent, so that an empty optional tells a missing field from a written 0.
    for (const auto& [key, member] : {std::pair{"width", &Entry::width},
                                      {"height", &Entry::height},
                                      {"radius", &Entry::radius},
                                      {"cornerRadius", &Entry::cornerRadius},
                                      {"strokeWidth", &Entry::strokeWidth},
                                      {"fontSize", &Entry::fontSize},
                                      {"lineHeight", &Entry::lineHeight},
                                      {"kerning", &Entry::kerning}})
        entry.*member = fields.number(key);
    for (const auto& [key, member] : {std::pair{"color", &Entry::color},
                                      {"textColor", &Entry::textColor},
                                      {"strokeColor", &Entry::strokeColor},
                                      {"shadowColor", &Entry::shadowColor}})
        entry.*member = fields.color(key);
    // Absent strings become empty, so for these a missing field and "" are the same.
    for (const auto& [key, member] : {std::pair{"text", &Entry::text},
                                      {"font", &Entry::font},
                                      {"path", &Entry::path},
                                      {"sheet", &Entry::sheet},
                                      {"still", &Entry::still},
                                      {"clip", &Entry::clip}})
        entry.*member = fields.get<std::string>(key);
    entry.align = fields
                      .choice<Align>("align", {{"left", Align::left},
                                               {"right", Align::right},
                                               {"center", Align::center},
                                               {"centered", Align::center},
                                               {"middle", Align::center}})
                      .value_or(Align::left);
    entry.frames = fields.get<std::vector<std::string>>("frames");
    entry.loop = fields.get("loop", 0);
    entry.repeats = fields.get("repeats", 1);
    if (const auto delay = fields.number("delay"))
        entry.delay = Duration(*delay);
}

LayoutEntry parseEntry(const std::string& name, const Json& written, const brio::ScreenMetrics& screen) {
    // A bare string is short for a view: "view.Logo" becomes {"class": "view.Logo"}. The table
    // needs a name of its own because `fields` refers to it.
    const Json table = written.is_string() ? Json{{"class", written}} : written;
    LayoutEntry entry{.name = name, .printed = written.dump()};
    // Declared outside the `try`, so that the handler can still ask which key was current.
    Fields fields(table, screen);
    try {
        readWiring(fields, entry);
        readPlacement(fields, entry);
        readBody(fields, entry);
        readLook(fields, entry);
        fields.rejectUnknown();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}.{}: {}", name, fields.current(), error.what()));
    }
    return entry;
}

} // namespace

void LayoutEntry::copyFieldsTo(DisplayObject& object) const {
    object.name = name;
    for (const auto& [member, value] : numbers)
        object.*member = value;
    for (const auto& [member, value] : flags)
        object.*member = value;
    // An `Oriented` that the object already has stays, unlike the numbers and flags above, which
    // overwrite.
    if (_orient && !object.component<Oriented>())
        object.attach<Oriented>(*_orient);
}

// The first bad entry fails the whole layout. Multiples of the screen are worked out here, so an
// entry doesn't follow later changes of the metrics.
Layout parseLayout(const Json& table, const brio::ScreenMetrics& screen) {
    if (!table.is_object())
        throw std::runtime_error("a layout is an object of named elements");
    Layout layout;
    for (const auto& [name, entry] : table.items())
        layout.push_back(parseEntry(name, entry, screen));
    return layout;
}

} // namespace plugins
