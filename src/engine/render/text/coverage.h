#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/pixels/pixmap.h"

namespace ember {

// How much of each pixel a glyph covers, from 0 to 255.
struct Coverage {
    // The smallest box of `rows` that holds all its ink.
    static Coverage InkOf(const std::uint8_t* rows, int width, int height, int pitch);

    // The shape thickened by `radius` on every side, with round corners.
    Coverage Spread(int radius) const;
    // White pixels that each average a square of `factor` values. The shape starts `left` and `top`
    // values into the picture and is followed by at least one clear pixel.
    Pixmap Reduced(int factor, int left, int top) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

}  // namespace ember
