/*
 * Reads a particle emitter's settings from XML with a small scanner instead of a full parser.
 * `parse` goes from tag to tag, `tokensOf` cuts the attributes into words, and `readElement` files
 * each number in a flat table under a name joined from element and attribute. `paramsOf` then
 * looks the names up and fills in defaults for those that are absent. `load` ties this to a file
 * and may replace the texture.
 */
#include "tidemark/pex.h"

#include "engine/Log.h"
#include "engine/files/Files.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace tidemark::pex {

using engine::EmitterParams;
using engine::Varied;

namespace {

bool isAlphanumeric(char c) {
    // `std::isalnum` is undefined for negative values, which a plain `char` can have.
    return std::isalnum(static_cast<unsigned char>(c));
}

/// Cuts the longest run of letters, digits and `others` off the front of `text`.
std::string_view takeWord(std::string_view& text, std::string_view others) {
    const auto end =
        std::ranges::find_if(text, [&](char c) { return !isAlphanumeric(c) && others.find(c) == others.npos; });
    // A view into the caller's text, as are the tokens made from it, so that text has to outlive
    // them.
    const std::string_view word(text.begin(), end);
    text.remove_prefix(word.size());
    return word;
}

// Quotes, equals signs and spaces all just separate: `x="10" y="-4.5"` gives x, 10, y, -4.5, names
// and values in turn.
std::vector<std::string_view> tokensOf(std::string_view attributes) {
    std::vector<std::string_view> tokens;
    while (!attributes.empty()) {
        // An empty word means that a separator is in front. Dropping it is what keeps the loop
        // moving.
        if (const auto token = takeWord(attributes, ".-"); token.empty())
            attributes.remove_prefix(1);
        else
            tokens.push_back(token);
    }
    return tokens;
}

// "speed" with "value" stays "speed", "gravity" with "x" is "gravityx", and "startColor" with
// "red" is "startColorRed". `paramsOf` depends on this spelling.
std::string parameterName(std::string_view element, std::string_view attribute) {
    std::string name(element);
    if (attribute != "value")
        name += attribute;
    if (attribute != "value" && attribute != "x" && attribute != "y")
        name[element.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(attribute[0])));
    return name;
}

void readElement(std::string_view element, const std::vector<std::string_view>& tokens, Table& table,
                 engine::Log& log) {
    if (element == "texture") {
        // The distance is 0 if "name" is absent and 1 if nothing follows it, so `name[1]` is read
        // only when it exists.
        if (const auto name = std::ranges::find(tokens, "name"); tokens.end() - name > 1)
            table.textureName = name[1];
        return;
    }
    // Takes tokens in pairs of name and value; a last one without a partner is left out.
    for (std::size_t i = 0; i + 1 < tokens.size(); i += 2) {
        if (tokens[i] == "data") {
            log.write("skip");
            continue;
        }
        const char* const end = tokens[i + 1].data() + tokens[i + 1].size();
        float number = 0;
        const auto read = std::from_chars(tokens[i + 1].data(), end, number);
        // The whole token must be a number, so "1.5abc" fails, and so do "inf" and "nan", which
        // `from_chars` accepts. A failed value also erases an earlier one of the same name, which
        // brings back the default.
        if (read.ec == std::errc() && read.ptr == end && std::isfinite(number))
            table.numbers[parameterName(element, tokens[i])] = number;
        else
            table.numbers.erase(parameterName(element, tokens[i]));
    }
}

// An absent number counts as 0 unless a default is given. Some names differ between a value and
// its variance, such as "radialAcceleration" and "radialAccelVariance", or "particleLifeSpan" and
// "particleLifespanVariance"; those pairs are written out, because `varied` only appends
// "Variance".
EmitterParams paramsOf(const Table& table) {
    const auto number = [&](const std::string& name, float otherwise = 0) {
        const auto found = table.numbers.find(name);
        return found == table.numbers.end() ? otherwise : found->second;
    };
    const auto varied = [&](const std::string& name) { return Varied<float>{number(name), number(name + "Variance")}; };
    const auto point = [&](const std::string& name) { return engine::Point(number(name + "x"), number(name + "y")); };
    // Called with 1 for the colours and 0 for their variances, so a colour that is absent is
    // opaque white without variation.
    const auto color = [&](const std::string& name, float otherwise) {
        return engine::Color{number(name + "Red", otherwise), number(name + "Green", otherwise),
                             number(name + "Blue", otherwise), number(name + "Alpha", otherwise)};
    };
    // A lifespan that is absent or 0 becomes 1 below.
    const float lifespan = number("particleLifeSpan");
    // Blend factors are written as OpenGL's numbers for them.
    constexpr float one = 1;
    return {.textureFileName = table.textureName,
            .emitterType = number("emitterType") == 1 ? EmitterParams::Kind::radial : EmitterParams::Kind::gravity,
            .blendMode = number("blendFuncDestination") == one ? engine::BlendMode::add : engine::BlendMode::normal,
            .maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.f, 1e6f)),
            .duration = number("duration", -1),
            .particleLifespan = {lifespan == 0 ? 1 : lifespan, number("particleLifespanVariance")},
            .angle = varied("angle"),
            .sourcePositionVariance = point("sourcePositionVariance"),
            .speed = varied("speed"),
            .gravity = point("gravity"),
            .radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")},
            .tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")},
            .maxRadius = varied("maxRadius"),
            .minRadius = varied("minRadius"),
            .rotatePerSecond = varied("rotatePerSecond"),
            .startColor = {color("startColor", 1), color("startColorVariance", 0)},
            .finishColor = {color("finishColor", 1), color("finishColorVariance", 0)},
            .startParticleSize = varied("startParticleSize"),
            .finishParticleSize = varied("finishParticleSize"),
            .rotationStart = varied("rotationStart"),
            .rotationEnd = varied("rotationEnd")};
}

} // namespace

Table parse(std::string_view text, engine::Log& log) {
    Table table;
    // Each round cuts what it has read off the front of `text`, so the search always starts at the
    // rest.
    for (std::size_t open; (open = text.find('<')) != text.npos;) {
        text.remove_prefix(open + 1);
        // End tags, declarations and comments have no name right after the bracket.
        const std::string_view element = takeWord(text, ":");
        if (element.empty())
            continue;
        const std::size_t close = text.find('>');
        // A tag that is never closed ends the reading, and what was read before it is kept.
        if (close == text.npos)
            break;
        // The outermost element holds the others and has no setting of its own to file.
        if (element != "particleEmitterConfig")
            readElement(element, tokensOf(text.substr(0, close)), table, log);
        text.remove_prefix(close + 1);
    }
    return table;
}

EmitterParams load(const engine::Files& files, engine::Log& log, std::string_view path, std::string_view texturePath) {
    const auto text = files.read(path);
    if (!text)
        throw std::runtime_error(std::string(path) + " not found");
    // `text` stays alive through the parsing, which works on views into it.
    EmitterParams params = paramsOf(parse(*text, log));
    // A path from the caller replaces the texture named in the file; an empty one leaves that name
    // in place.
    if (!texturePath.empty())
        params.textureFileName = texturePath;
    return params;
}

} // namespace tidemark::pex
