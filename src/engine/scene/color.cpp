/*
 * Turns hex text into a color, giving none for a wrong length or a stray character, and blends two
 * colors channel by channel, alpha included.
 */
#include "engine/scene/color.h"

#include <charconv>
#include <cmath>

namespace ember {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (text.size() == 6) return Rgb(bits);
    // The last two digits are alpha: FF000080 gives the color FF0000 with 128 / 255, about 0.5.
    if (text.size() == 8) return Rgb(bits >> 8, (bits & 255) / 255.f);
    return std::nullopt;
}

Color Lerp(Color from, Color to, double t) {
    const auto part = static_cast<float>(t);
    return {std::lerp(from.r, to.r, part), std::lerp(from.g, to.g, part), std::lerp(from.b, to.b, part),
            std::lerp(from.a, to.a, part)};
}

}  // namespace ember
