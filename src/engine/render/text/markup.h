#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/color.h"

namespace ember {

// A character with what the tags around it say.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<double> size;
    bool bold = false;
};

// Reads nested <color=#RRGGBB> (or #RRGGBBAA, or a basic colour's name), <size=N> and <b> tags.
// Anything else in angle brackets is ordinary text.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text);
// Every character as it stands.
std::vector<MarkedCharacter> ReadLiteral(std::string_view text);
std::string WithoutMarkup(std::string_view text);

}  // namespace ember
