#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

// Red, green, blue and alpha from 0 to 1; white unless given.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    // "#RRGGBB" or "#RRGGBBAA"; the "#" may be left out.
    static std::optional<Color> FromHex(std::string_view text);

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color WithAlpha(double alpha) const { return {r, g, b, static_cast<float>(alpha)}; }
};

Color Lerp(Color from, Color to, double t);

}  // namespace ember
