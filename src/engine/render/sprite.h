#pragma once

#include <functional>
#include <limits>
#include <string>

#include "engine/render/pixels/pixmap.h"
#include "engine/render/sprite_sheet.h"
#include "engine/scene/geometry.h"

namespace ember {

// A world unit is this many drawing units; a canvas unit is one.
constexpr double kDrawingUnitsPerWorldUnit = 100;

// A named picture. It has no pixels until it is drawn, and then at the size that the screen needs.
// The sprite library owns every sprite for as long as it lives, so keep a plain `const Sprite*`.
struct Sprite {
    // The box around the pivot, in drawing units.
    Rect Bounds() const { return {-pivot * size, size - pivot * size}; }
    bool HasBorder() const { return border.left + border.top + border.right + border.bottom > 0; }

    std::string name;
    std::string atlas;
    // In drawing units.
    Vec2 size;
    // From (0, 0) at the lower left to (1, 1) at the upper right.
    Vec2 pivot{0.5, 0.5};
    SpriteBorder border;

    // Gives the pixels at a number of pixels per drawing unit; each side is PixelLength long.
    std::function<Pixmap(double scale)> rasterise;
    bool rasterises_on_any_thread = true;
    // A photograph has no more detail to give beyond this scale.
    double finest_scale = std::numeric_limits<double>::infinity();
    // Names the pixels in the atlas; a sprite whose picture changes gets a new one.
    std::uint64_t picture_id = 0;
};

}  // namespace ember
