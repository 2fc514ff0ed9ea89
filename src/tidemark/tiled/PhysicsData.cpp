/*
 * Applies named properties one at a time to a body's physics settings, so a later call overrides
 * an earlier one.
 */
#include "tidemark/tiled/PhysicsData.h"

namespace tidemark::tiled {

std::optional<engine::BodyType> bodyTypeNamed(const Value& name) {
    using enum engine::BodyType;
    // The word must match exactly; anything else gives no type.
    for (const auto& [word, type] : {std::pair{"static", staticBody}, {"kinematic", kinematic}, {"dynamic", dynamic}})
        if (name.text() == word)
            return type;
    return std::nullopt;
}

// An unreadable density, friction or bounce keeps the former value, but an unreadable type or
// radius replaces it with what the conversion returns. Unknown keys are ignored, so a whole set of
// mixed properties can be passed through.
void PhysicsData::set(std::string_view key, const Value& value) {
    if (key == "enabled")
        enabled = value.isSet();
    else if (key == "type")
        type = bodyTypeNamed(value);
    else if (key == "density")
        material.density = value.number().value_or(material.density);
    else if (key == "friction")
        material.friction = value.number().value_or(material.friction);
    else if (key == "bounce")
        material.bounce = value.number().value_or(material.bounce);
    else if (key == "isSensor")
        material.isSensor = value.isSet();
    else if (key == "isShape")
        isShape = value.isSet();
    else if (key == "shape")
        shape = value.points();
    else if (key == "chain")
        chain = value.points();
    else if (key == "radius")
        radius = value.number();
    else if (key == "connectFirstAndLastChainVertex")
        connectFirstAndLastChainVertex = value.isSet();
}

void PhysicsData::setFilter(std::string_view key, const Value& value) {
    if (!value.number())
        return;
    // Goes through int so that negative numbers survive until they are narrowed: a maskBits of -1
    // becomes 65535, all sixteen bits, and a groupIndex of -4 stays -4.
    const int bits = static_cast<int>(*value.number());
    if (key == "categoryBits")
        material.filter.categoryBits = static_cast<std::uint16_t>(bits);
    else if (key == "maskBits")
        material.filter.maskBits = static_cast<std::uint16_t>(bits);
    else if (key == "groupIndex")
        material.filter.groupIndex = static_cast<std::int16_t>(bits);
}

} // namespace tidemark::tiled
