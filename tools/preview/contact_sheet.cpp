/*
 * Lays pictures out in rows, each with its label beneath, and writes them as one PNG. Arrange
 * gives every tile a cell, measuring the labels with the font; SaveContactSheet sizes the sheet to
 * fit the cells, draws into them and saves. Cells and tiles are paired by index, so both lists
 * must keep the same order.
 */
#include "tools/preview/contact_sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace ember {
namespace {

// Must be installed at this path, or SaveContactSheet throws before it draws anything.
constexpr const char* kLabelFont = "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf";
constexpr int kLabelSize = 12;
constexpr int kLabelHeight = 18;
constexpr int kGap = 8;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes over the surface and frees it later. A null one, which is how SDL reports failure, becomes
// an exception, so callers can wrap a creating call directly.
Surface Own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

void Blit(const Surface& source, SDL_Surface* target, int x, int y) {
    // SDL takes only the position from this rectangle; the size comes from the source.
    SDL_Rect place{x, y, 0, 0};
    SDL_BlitSurface(source.get(), nullptr, target, &place);
}

std::vector<SDL_Rect> Arrange(const std::vector<Tile>& tiles, TTF_Font* font, int width) {
    std::vector<SDL_Rect> places;
    int x = kGap;
    int y = kGap;
    int row_height = 0;
    for (const Tile& tile : tiles) {
        int label_width = 0;
        TTF_SizeUTF8(font, tile.label.c_str(), &label_width, nullptr);
        const int tile_width = std::max(tile.picture.width, label_width);
        // The first tile of a row never wraps, so one wider than the sheet still gets a place.
        // With width 300 and tiles 140 wide, the second would start at 156 and need 156 + 140 + 8
        // = 304, so it moves to the next row.
        if (x > kGap && x + tile_width + kGap > width) {
            x = kGap;
            y += row_height + kGap;
            row_height = 0;
        }
        places.push_back({x, y, tile_width, tile.picture.height + kLabelHeight});
        x += tile_width + kGap;
        row_height = std::max(row_height, places.back().h);
    }
    return places;
}

}  // namespace

void SaveContactSheet(const std::vector<Tile>& tiles, const ContactSheetStyle& style,
                      const std::filesystem::path& path) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(kLabelFont, kLabelSize),
                                                                   TTF_CloseFont);
    if (!font) throw std::runtime_error(TTF_GetError());

    const std::vector<SDL_Rect> places = Arrange(tiles, font.get(), style.width);
    // The size follows the cells and not style.width: a very wide tile widens the sheet, and no
    // tiles at all give a square of one gap.
    int width = kGap;
    int height = kGap;
    for (const SDL_Rect& place : places) {
        width = std::max(width, place.x + place.w + kGap);
        height = std::max(height, place.y + place.h + kGap);
    }

    const Surface sheet = Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(sheet.get(), nullptr, style.background);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        // A copy, because SDL wants writable pixels. The surface made from it only borrows them,
        // so `picture` must outlive that surface.
        Bitmap picture = tiles[i].picture;
        const SDL_Rect& place = places[i];
        if (!picture.pixels.empty()) {
            Blit(Own(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                                        32, picture.width * 4, SDL_PIXELFORMAT_RGBA32)),
                 sheet.get(), place.x, place.y);
        }
        Blit(Own(TTF_RenderUTF8_Blended(font.get(), tiles[i].label.c_str(), {255, 255, 255, 255})),
             sheet.get(), place.x, place.y + picture.height);
    }
    if (IMG_SavePNG(sheet.get(), path.c_str()) != 0) throw std::runtime_error(IMG_GetError());
}

}  // namespace ember
