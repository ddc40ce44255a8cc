#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ember::sheet {

inline constexpr std::string_view kPlum = "#2a1b3d";

// Whether `word` is one of the suffixes that derive a colour: light, pale, shade, dark.
bool IsTone(std::string_view word);

// That tone of a "#rgb" or "#rrggbb" colour. Throws on any other text.
std::string Tone(std::string_view colour, std::string_view tone);

// The SVG gradient element for a paint such as "down(#fff,#000)"; none for an ordinary paint.
std::optional<std::string> GradientFor(std::string_view paint, std::string_view id);

}  // namespace ember::sheet
