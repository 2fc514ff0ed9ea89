#pragma once

#include "engine/Color.h"

#include <optional>
#include <string_view>

namespace brio {

/// Three or six hexadecimal digits. Any "#" is ignored.
constexpr std::optional<engine::Color> hexColor(std::string_view text, float alpha = 1) {
    int digits[6] = {};
    int count = 0;
    for (const char c : text) {
        if (c == '#')
            continue;
        const auto digit = std::string_view("0123456789abcdef").find(c >= 'A' && c <= 'F' ? char(c - 'A' + 'a') : c);
        if (digit == std::string_view::npos || count == 6)
            return std::nullopt;
        digits[count++] = static_cast<int>(digit);
    }
    if (count != 3 && count != 6)
        return std::nullopt;
    const auto part = [&](int i) {
        return float(count == 3 ? digits[i] * 17 : digits[2 * i] * 16 + digits[2 * i + 1]) / 255;
    };
    return engine::Color{part(0), part(1), part(2), alpha};
}

/// A part above 1 is on the scale from 0 to 255.
constexpr engine::Color rgb(double r, double g, double b, double a = 1) {
    const auto part = [](double value) { return static_cast<float>(value > 1 ? value / 255 : value); };
    return {part(r), part(g), part(b), part(a)};
}

} // namespace brio

namespace vocabulary {

/// `"ff0"_rgb`. A text that is no colour doesn't compile.
consteval engine::Color operator""_rgb(const char* text, std::size_t length) {
    return brio::hexColor({text, length}).value();
}

} // namespace vocabulary
