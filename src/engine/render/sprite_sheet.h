#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

// Straight (not premultiplied) RGBA bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The nine-slice margins of a drawing; all zero for a plain sprite.
struct SpriteBorder {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// One drawing of an art sheet (docs/art.md), not yet turned into pixels. Lengths are drawing units.
struct SpriteSource {
    std::string name;
    std::string atlas;
    std::string file;
    double width = 0;
    double height = 0;
    // From (0, 0) at the lower left to (1, 1) at the upper right.
    double pivot_x = 0.5;
    double pivot_y = 0.5;
    SpriteBorder border;
    // Expands the drawing to plain SVG. Safe to call from several threads; throws
    // std::runtime_error naming the file when a part or parameter is unknown.
    std::function<std::string()> svg;
};

// Reads every *.xml sheet under `folder`, in path order. A broken sheet, a broken sprite or a
// repeated name is logged as an error that names the file, and skipped.
std::vector<SpriteSource> LoadSpriteSheets(const std::filesystem::path& folder);

// The whole pixels that a side of this length is rasterised to.
int PixelLength(double length);

// Draws a sprite at `scale` pixels per drawing unit, each side rounded up to whole pixels and the
// drawing stretched to fill them. Logs an error and gives an empty bitmap when it cannot be drawn.
// Safe to call from several threads.
Bitmap Rasterise(const SpriteSource& sprite, double scale);

}  // namespace ember
