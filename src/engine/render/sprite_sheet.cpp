/*
 * Loads art sheets into sprite descriptions and later turns them into pixels. Loading works out
 * only the size, pivot and border; the SVG is written by a stored function each time a sprite is
 * rasterised. Hence a fault in the attributes is logged at loading and drops the sprite, while one
 * in the drawing itself shows up only in Rasterise, which logs it and gives an empty bitmap.
 * PixelLength fixes the pixel size of each side.
 */
#include "engine/render/sprite_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/render/pixels/sdl_handle.h"
#include "engine/render/sheet/library.h"
#include "engine/render/sheet/svg_writer.h"

namespace ember {
namespace {

constexpr double kMaxSide = 16384;

// A sprite attribute of `count` numbers; empty when the sprite has none.
std::vector<double> Numbers(const sheet::Stamp& stamp, const std::string& name, std::size_t count) {
    if (!stamp.params.Has(name)) return {};
    std::vector<double> numbers;
    for (const auto& word : Words(stamp.params.Expand("$" + name))) numbers.push_back(Parse<double>(word));
    // One number stands for all of them: a border of "8" becomes 8, 8, 8, 8.
    if (numbers.size() == 1) numbers.resize(count, numbers.front());
    if (numbers.size() != count) {
        throw std::runtime_error(fmt::format("\"{}\" needs {} numbers", name, count));
    }
    return numbers;
}

std::string Describe(const sheet::Stamp& stamp, const std::exception& error) {
    return fmt::format("{}: sprite \"{}\": {}", stamp.file, stamp.name, error.what());
}

SpriteSource MakeSource(const std::shared_ptr<const sheet::Library>& library, const sheet::Stamp& stamp) {
    std::vector<double> box = Numbers(stamp, "box", 4);
    // The pivot is in the drawing's own coordinates, y down. Unless given, it is the origin when
    // there is a box and the centre when there is only a size.
    std::vector<double> pivot{0, 0};
    if (box.empty()) {
        const std::vector<double> size = Numbers(stamp, "size", 2);
        if (size.empty()) throw std::runtime_error("it needs a size or a box");
        box = {0, 0, size[0], size[1]};
        pivot = {size[0] / 2, size[1] / 2};
    }
    // Has to come before the pivot is divided by these sides.
    if (box[2] <= 0 || box[3] <= 0) throw std::runtime_error("its size must be positive");
    if (const auto given = Numbers(stamp, "pivot", 2); !given.empty()) pivot = given;

    SpriteSource source;
    source.name = stamp.name;
    source.atlas = stamp.params.Expand("$atlas");
    source.file = stamp.file;
    source.width = box[2];
    source.height = box[3];
    source.pivot_x = (pivot[0] - box[0]) / source.width;
    // Measures from the box's corner and turns y upwards. A box of -50 -80 100 100 with its pivot
    // at the origin gives x = 50 / 100 = 0.5 and y = 1 - 80 / 100 = 0.2.
    source.pivot_y = 1 - (pivot[1] - box[1]) / source.height;
    if (const auto border = Numbers(stamp, "border", 4); !border.empty()) {
        source.border = {border[0], border[1], border[2], border[3]};
    }
    // Sharing the library keeps it alive for as long as the function is; the stamp is held by
    // reference and belongs to it. The translation brings the box's corner to (0, 0).
    source.svg = [library, &stamp, box] {
        try {
            return fmt::format(
                R"svg(<svg width="{}" height="{}"><g transform="translate({} {})">{}</g></svg>)svg", box[2],
                box[3], -box[0], -box[1], sheet::WriteSvgBody(*library, stamp));
        } catch (const std::exception& error) {
            // By now LoadSpriteSheets has returned and cannot add the file and sprite name, so
            // they are added here.
            throw std::runtime_error(Describe(stamp, error));
        }
    };
    return source;
}

// SDL_image only scales evenly, which would leave a faint seam along one edge of a tile.
std::string StretchedSvg(const SpriteSource& sprite, int width, int height) {
    const std::string svg = sprite.svg();
    // Cuts off the outer element, so that its content can go into one with whole-pixel sides. A
    // sprite of 12.5 by 10 at scale 1 becomes 13 by 10, stretched by 1.04 across and 1 down.
    const std::size_t first = svg.find('>') + 1;
    return fmt::format(R"svg(<svg width="{}" height="{}"><g transform="scale({} {})">{}</g></svg>)svg", width,
                       height, width / sprite.width, height / sprite.height,
                       std::string_view(svg).substr(first, svg.rfind("</svg>") - first));
}

}  // namespace

int PixelLength(double length) {
    constexpr double kRoundingSlack = 1e-6;
    // Without the slack, 100 * 1.1, which comes out a hair above 110, would round up to 111. Even
    // a length of zero gives one pixel.
    return static_cast<int>(std::clamp(std::ceil(length - kRoundingSlack), 1.0, kMaxSide));
}

std::vector<SpriteSource> LoadSpriteSheets(const std::filesystem::path& folder) {
    const auto library = std::make_shared<const sheet::Library>(folder);
    std::vector<SpriteSource> sources;
    for (const sheet::Stamp& stamp : library->stamps()) {
        try {
            sources.push_back(MakeSource(library, stamp));
        } catch (const std::exception& error) {
            LogError("{}", Describe(stamp, error));
        }
    }
    return sources;
}

Bitmap Rasterise(const SpriteSource& sprite, double scale) {
    std::string svg;
    try {
        svg = StretchedSvg(sprite, PixelLength(sprite.width * scale), PixelLength(sprite.height * scale));
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return {};
    }

    // The stream reads straight from the string without copying it, so the string must outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const SdlHandle<SDL_Surface> surface(IMG_LoadSVG_RW(stream.get()));
    if (!surface) {
        LogError("{}: sprite \"{}\": {}", sprite.file, sprite.name, IMG_GetError());
        return {};
    }

    Bitmap bitmap{surface->w, surface->h, {}};
    const int pitch = surface->w * 4;
    bitmap.pixels.resize(static_cast<std::size_t>(pitch) * surface->h);
    // Repacks the rows without the surface's padding, as bytes in the order R, G, B, A on any
    // machine.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch);
    return bitmap;
}

}  // namespace ember
