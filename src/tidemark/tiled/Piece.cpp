/*
 * Applies map properties to display objects and their bodies by name. Constant tables pair a name
 * with a member or a setter, and assign tries the view's own names first and its body last.
 * Piece::set keeps each property as a field and passes it on to the view, so a body's setting
 * takes effect only if the body exists by then. The name, the type and the centre of a map object
 * are read back from those fields and that view.
 */
#include "tidemark/tiled/Piece.h"

namespace tidemark::tiled {

using engine::Body;

namespace {

template <class Member>
using Named = std::pair<std::string_view, Member>;

constexpr Named<float DisplayObject::*> objectNumbers[] = {{"x", &DisplayObject::x},
                                                           {"y", &DisplayObject::y},
                                                           {"xScale", &DisplayObject::xScale},
                                                           {"yScale", &DisplayObject::yScale},
                                                           {"anchorX", &DisplayObject::anchorX},
                                                           {"anchorY", &DisplayObject::anchorY},
                                                           {"rotation", &DisplayObject::rotation},
                                                           {"alpha", &DisplayObject::alpha}};
constexpr Named<bool DisplayObject::*> objectFlags[] = {{"isVisible", &DisplayObject::isVisible},
                                                        {"isHitTestable", &DisplayObject::isHitTestable}};
constexpr Named<engine::BlendMode> blendModes[] = {{"normal", engine::BlendMode::normal},
                                                   {"add", engine::BlendMode::add},
                                                   {"multiply", engine::BlendMode::multiply},
                                                   {"screen", engine::BlendMode::screen}};
constexpr Named<void (Body::*)(float)> bodyNumbers[] = {{"gravityScale", &Body::setGravityScale},
                                                        {"linearDamping", &Body::setLinearDamping},
                                                        {"angularDamping", &Body::setAngularDamping},
                                                        {"angularVelocity", &Body::setAngularVelocity}};
constexpr Named<void (Body::*)(bool)> bodyFlags[] = {{"isFixedRotation", &Body::setFixedRotation},
                                                     {"isSensor", &Body::setSensor},
                                                     {"isBullet", &Body::setBullet},
                                                     {"isBodyActive", &Body::setActive}};

// Searches from the front for an exact, case-sensitive match. The array's size is deduced, so a
// table can grow without a change here.
template <class Member, std::size_t count>
std::optional<Member> lookUp(const Named<Member> (&table)[count], std::string_view name) {
    const auto found = std::ranges::find(table, name, &Named<Member>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

void assignToBody(Body& body, std::string_view name, const Value& value) {
    // A numeric setting whose value doesn't read as a number falls through to the other tests,
    // which don't know its name, so the body keeps what it had. An unknown body type likewise
    // keeps the current one.
    if (const auto setter = lookUp(bodyNumbers, name); setter && value.number())
        (body.**setter)(*value.number());
    else if (const auto switcher = lookUp(bodyFlags, name))
        (body.**switcher)(value.isSet());
    else if (name == "bodyType")
        body.setType(bodyTypeNamed(value).value_or(body.type()));
}

} // namespace

void assign(DisplayObject& object, std::string_view name, const Value& value) {
    // A value that doesn't fit leaves the member as it was: "alpha" with "0.5" sets 0.5, with
    // "abc" it changes nothing. Flags are looser, as anything present but false turns them on,
    // even 0.
    if (const auto number = lookUp(objectNumbers, name))
        object.** number = value.number().value_or(object.**number);
    else if (const auto flag = lookUp(objectFlags, name))
        object.** flag = value.isSet();
    else if (name == "name")
        object.name = value.text().value_or(object.name);
    else if (name == "blendMode")
        object.blendMode = lookUp(blendModes, value.text().value_or("")).value_or(object.blendMode);
    else if (Body* body = object.component<Body>())
        assignToBody(*body, name, value);
}

void Piece::set(const Properties& properties) {
    // The properties come sorted by name, not in the order of the map file. A later call replaces
    // fields of the same name, so callers pass defaults first.
    for (const auto& [name, value] : properties) {
        fields[name] = value;
        if (view)
            assign(*view, name, value);
    }
}

void MapObject::adoptNames() {
    // An absent value or a list has no text and keeps the present name, while a number or a flag
    // is taken as its text.
    name = fields.get("name").text().value_or(name);
    type = fields.get("type").text().value_or(type);
}

Point MapObject::center() const {
    // An object without a view falls back on the size in its record. At (10, 20) with a size of 40
    // by 60, the centre is (30, 50).
    const Size size = view ? Size(view->contentWidth(), view->contentHeight()) : record.size;
    return Rect::at(position(), size).center();
}

} // namespace tidemark::tiled
