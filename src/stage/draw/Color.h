#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zovav {

/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1. White unless told otherwise.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1.0f) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                static_cast<float>(hex & 0xff) / 255.0f, alpha};
    }

    /// Reads "rrggbb" or "rrggbbaa", with or without a leading "#".
    static std::optional<Color> parse(std::string_view text);

    static constexpr Color lerp(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// The same colour with its alpha multiplied by `factor`.
    constexpr Color faded(float factor) const { return {r, g, b, a * factor}; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

} // namespace zovav
