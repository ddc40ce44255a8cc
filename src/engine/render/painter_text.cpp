/*
 * Draws laid-out text as tinted atlas patches, one per glyph. DrawText passes over a text that
 * lies wholly outside the clip, then draws shadow, outline and letters in separate passes.
 * DrawGlyph turns a pen position into whole pixels plus a subpixel phase, and GlyphRegion finds or
 * rasterises the picture for that size, spread, phase and shade. Colour is left to the tint, so
 * texts of different colours share pictures.
 */
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr double kLargestGlyph = 256;
// Larger letters are placed on whole pixels: the error does not show, and they are cached once.
constexpr double kLargestFinelyPlacedGlyph = 32;
constexpr double kCapitalHeight = 0.73;
// The same value as opaque white, so a white shade counts as none.
constexpr std::uint32_t kNoShade = 0xffffffff;

void Shade(GlyphPicture& picture, double size, std::uint32_t shade) {
    for (int y = 0; y < picture.pixmap.height; ++y) {
        // 0 at capital height and 1 from the baseline down, since `top` counts downwards from the
        // baseline. At size 100, a row 36.5 above the baseline gets 0.5.
        const double depth = std::clamp(1 + (picture.top + y + 0.5) / (size * kCapitalHeight), 0.0, 1.0);
        for (std::uint32_t& pixel : std::span(picture.pixmap.Row(y), picture.pixmap.width)) {
            const auto mix = [&](std::uint32_t channel) {
                // The channels are a share of alpha, so the pixel stays premultiplied while white
                // turns into the shade downwards.
                return static_cast<std::uint32_t>(AlphaOf(pixel) * std::lerp(1.0, channel / 255.0, depth));
            };
            pixel = PackPixel(mix(RedOf(shade)), mix(GreenOf(shade)), mix(BlueOf(shade)), AlphaOf(pixel));
        }
    }
}

const AtlasRegion& GlyphRegion(Atlas& atlas, const Glyph& glyph, GlyphRendition rendition,
                               std::uint32_t shade) {
    const AtlasKey key{
        AtlasKey::Kind::kGlyph, static_cast<std::uint64_t>(glyph.face) << 32 | glyph.code,
        static_cast<std::uint64_t>(rendition.size) << 32 | rendition.spread << 8 | rendition.phase, shade};
    if (const AtlasRegion* known = atlas.Find(key)) return *known;
    GlyphPicture picture = Fonts::main().Rasterise(glyph, rendition);
    // The shade varies by row, which one tint cannot do, so it is baked into the picture and is
    // part of the key.
    if (shade != kNoShade) Shade(picture, static_cast<double>(rendition.size) / Fonts::kSubpixels, shade);
    AtlasRegion& region = atlas.Add(key, picture.pixmap);
    // Kept with the region, because a later hit in the atlas has no GlyphPicture to ask.
    region.offset_x = picture.left;
    region.offset_y = picture.top;
    return region;
}

std::uint32_t PackOpaque(Color color) {
    const auto byte = [](double channel) { return Saturate<std::uint8_t>(channel * 255 + 0.5); };
    return PackPixel(byte(color.r), byte(color.g), byte(color.b), 255);
}

Color Faded(Color color, double alpha) {
    return color.WithAlpha(color.a * alpha);
}

}  // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 origin, Color color, const TextEffects& effects) const {
    const double outline = effects.outline * layout.scale;
    if (IsOutOfSight(layout, origin, outline, effects.shadow * layout.scale)) return;
    // Backings are drawn for the whole text before the letters, so that one glyph's outline cannot
    // cover its neighbour.
    const auto draw_backing = [&](Vec2 place) {
        for (const PlacedGlyph& placed : layout.glyphs) {
            DrawGlyph(placed, place, outline, kNoShade, Faded(effects.outline_color, color.a));
        }
    };
    if (effects.shadow != 0) draw_backing(Snapped(origin - Vec2{0, effects.shadow * layout.scale}));
    origin = Snapped(origin);
    if (outline > 0) draw_backing(origin);
    const std::uint32_t shade = effects.shade ? PackOpaque(*effects.shade) : kNoShade;
    for (const PlacedGlyph& placed : layout.glyphs) {
        DrawGlyph(placed, origin, 0, shade, placed.color ? Faded(*placed.color, color.a) : color);
    }
}

// Most of a long list that scrolls lies outside its clip, and its texts are passed over whole.
bool Painter::IsOutOfSight(const TextLayout& layout, Vec2 origin, double spread, double shadow) const {
    // Also keeps front() from being called on an empty list.
    if (layout.glyphs.empty()) return true;
    Rect pens{layout.glyphs.front().position, layout.glyphs.front().position};
    double reach = 0;
    for (const PlacedGlyph& placed : layout.glyphs) {
        pens.min = {std::min(pens.min.x, placed.position.x), std::min(pens.min.y, placed.position.y)};
        pens.max = {std::max(pens.max.x, placed.position.x), std::max(pens.max.y, placed.position.y)};
        reach = std::max(reach, placed.size + spread);
    }
    // Each glyph keeps within its reach of its pen, as DrawGlyph tests; the shadow lies lower, and snapping
    // moves a text by less than a pixel.
    const Vec2 margin = Vec2(1, 1) * (reach + 2 / placement_.resolution);
    const Rect ink{origin + pens.min - margin - Vec2(0, shadow), origin + pens.max + margin * 2};
    return Intersection(PixelBounds(placement_.to_pixels, ink), placement_.clip).empty();
}

void Painter::DrawGlyph(const PlacedGlyph& placed, Vec2 origin, double spread, std::uint32_t shade,
                        Color color) const {
    const Vec2 pen = origin + placed.position;
    const double reach = placed.size + spread;
    if (!placed.glyph->has_ink || IsHidden({pen - Vec2(reach, reach), pen + Vec2(reach, reach) * 2}, {color}))
        return;

    // Limits letter and spread together to 256 texels: a reach of 400 units is rasterised at no
    // more than 0.64.
    const double resolution = std::min(placement_.resolution, kLargestGlyph / reach);
    const auto subpixels = [&](double length) {
        return Saturate(std::round(length * resolution * Fonts::kSubpixels));
    };
    // Fine letters keep a fraction of a pixel in x; large ones have phase 0 and need one picture.
    // The height is whole for both.
    const bool is_fine = placed.size * resolution <= kLargestFinelyPlacedGlyph;
    const double x = is_fine ? static_cast<double>(subpixels(placed.position.x)) / Fonts::kSubpixels
                             : std::round(placed.position.x * resolution);
    const double y = std::round(placed.position.y * resolution);
    const int phase = static_cast<int>((x - std::floor(x)) * Fonts::kSubpixels);

    const AtlasRegion& region =
        GlyphRegion(atlas_, *placed.glyph, {subpixels(placed.size), subpixels(spread), phase}, shade);
    const double width = region.box.width;
    const double height = region.box.height;
    // The lower left corner, with y up while `offset_y` counts down: for y 0, an offset of -20 and
    // a height of 25, it lies 5 pixels below the baseline.
    const Vec2 corner =
        origin + Vec2(std::floor(x) + region.offset_x, y - region.offset_y - height) / resolution;
    const Rect place{corner, corner + Vec2(width, height) / resolution};
    DrawPatch(region, {0, 0, width, height}, place, TintOf({color}));
}

}  // namespace ember
