#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/text/fonts.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace ember {

// Where a text's characters go. Lengths are in the units of the box that it is laid out in.
struct TextStyle {
    double size = 36;
    // A text that does not fit shrinks, at most to this size. 0: it never shrinks.
    double min_size = 0;
    FontWeight weight = FontWeight::regular;
    // From (0, 0), the lower left of the box, to (1, 1), its upper right.
    Vec2 alignment{0.5, 0.5};
    bool wrap = true;
    // Shows tags as they stand, for text that players wrote.
    bool literal = false;
    double line_spacing = 1;

    bool operator==(const TextStyle&) const = default;
};

// How a laid-out text is dressed. Lengths are in the text's units, and shrink with it.
struct TextEffects {
    double outline = 0;
    Color outline_color = Color::Rgb(0x2a1b3d);
    // A copy of the outlined shape, this far below.
    double shadow = 0;
    // Multiplies the colour more and more toward the foot of each letter.
    std::optional<Color> shade;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    // The pen on the baseline, from the lower left of the box.
    Vec2 position;
    double size = 0;
    // From a colour tag.
    std::optional<Color> color;
};

// A text placed in a box.
struct TextLayout {
    // The middle of the caret before character `index` (tags do not count), or after the last one.
    Vec2 Caret(std::size_t index) const;

    // One for each character, blanks and line breaks included.
    std::vector<PlacedGlyph> glyphs;
    // The room that the lines take.
    Vec2 size;
    // Below 1 when the text was shrunk.
    double scale = 1;
    int line_count = 0;
    bool overflows = false;
    // The caret after the last character.
    Vec2 end;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box);
// The room that a text needs at its full size; with a `width`, when wrapped to that.
Vec2 PreferredTextSize(std::string_view text, const TextStyle& style, std::optional<double> width = {});

}  // namespace ember
