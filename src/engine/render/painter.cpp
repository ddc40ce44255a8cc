/*
 * Turns shapes given in an object's units into outlines in frame pixels, each with a map that
 * tells which texel a pixel shows, and adds them to a shared draw list. A sprite call drops what
 * cannot be seen, picks a scale, fetches the rasterised picture from the atlas and places the
 * rectangle; DrawPatch then builds the map. Painters are values: Smooth, Within and DrawFilled
 * change a copy, while list and atlas are shared by reference. The window set during a fill
 * travels with the copy, so that the other drawing methods need not know of it.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "base/numbers.h"

namespace ember {
namespace {

constexpr double kLargestSide = 3072;
constexpr double kMostTiles = 4096;
// A small sprite that lies between pixels stays sharp when it has some detail to spare.
constexpr double kSmoothOversampling = 1.5;
constexpr double kLargestOversampledArea = 200 * 200;

// Runs upper left, upper right, lower right, lower left, with y up. DrawPatch counts on this
// order: it takes corners 1 and 3 as the neighbours of corner 0.
std::array<Vec2, 4> CornersOf(const Rect& rect) {
    return {Vec2(rect.min.x, rect.max.y), rect.max, Vec2(rect.max.x, rect.min.y), rect.min};
}

bool Near(double a, double b, double tolerance) {
    return std::abs(a - b) <= std::abs(b) * tolerance;
}

// The four edges of three slices. Margins that do not fit share the length.
std::array<double, 4> SliceEdges(double start, double length, double first, double last) {
    // Margins of 30 and 10 in a length of 20 are halved to 15 and 5, which leaves a middle of no
    // length.
    const double squeeze = first + last > length ? length / (first + last) : 1;
    return {start, start + first * squeeze, start + length - last * squeeze, start + length};
}

Rect FilledPart(Rect rect, FillFrom from, double amount) {
    const Vec2 filled = rect.size() * amount;
    if (from == FillFrom::left) rect.max.x = rect.min.x + filled.x;
    if (from == FillFrom::right) rect.min.x = rect.max.x - filled.x;
    if (from == FillFrom::bottom) rect.max.y = rect.min.y + filled.y;
    if (from == FillFrom::top) rect.min.y = rect.max.y - filled.y;
    return rect;
}

// A triangle from the centre that reaches well beyond `rect`; angles are turns from the top.
std::array<Vec2, 3> Wedge(const Rect& rect, double from, double to) {
    // The direction is multiplied by the size per axis, so an eighth of a turn points at a corner
    // whatever the proportions. Two whole sizes keep a quarter wedge's far edge beyond that
    // corner: for a 10 by 10 box it passes (10, 10) from the centre, and the corner is at (5, 5).
    const Vec2 centre = rect.centre();
    const auto ray = [&](double turns) {
        const double angle = turns * 2 * std::numbers::pi;
        return centre + Vec2(std::sin(angle), std::cos(angle)) * rect.size() * 2;
    };
    return {centre, ray(from), ray(to)};
}

}  // namespace

Painter::Painter(DrawList& list, Atlas& atlas, const Placement& placement)
    : list_(list), atlas_(atlas), placement_(placement) {}

Painter Painter::Smooth() const {
    Painter smooth = *this;
    smooth.placement_.snaps = false;
    return smooth;
}

Painter Painter::Within(const Affine& inner) const {
    Painter within = *this;
    within.placement_.to_pixels = placement_.to_pixels * inner;
    return within;
}

PixelPoint Painter::ToPixels(Vec2 point) const {
    const Vec2 pixel = placement_.to_pixels * point;
    return {pixel.x, pixel.y};
}

bool Painter::IsHidden(const Rect& rect, const Paint& paint) const {
    return rect.empty() || TintOf(paint) == 0 ||
           Intersection(PixelBounds(placement_.to_pixels, rect), placement_.clip).empty();
}

// Whether a texel rasterised at the resolution covers exactly one pixel, perhaps mirrored.
bool Painter::IsTexelForPixel() const {
    constexpr double kTolerance = 1e-6;
    const Affine& matrix = placement_.to_pixels;
    return Near(std::abs(matrix.x_axis.x), placement_.resolution, kTolerance) &&
           Near(std::abs(matrix.y_axis.y), placement_.resolution, kTolerance) &&
           std::abs(matrix.x_axis.y) + std::abs(matrix.y_axis.x) < placement_.resolution * kTolerance;
}

Vec2 Painter::Snapped(Vec2 point) const {
    return placement_.snaps && IsTexelForPixel() ? OnWholePixel(point) : point;
}

// Divides by the axis scales, so it is called only where IsTexelForPixel holds. At a scale of 1,
// 10.4995 and 10.5 both go to 11, since 0.501 is added before the floor.
Vec2 Painter::OnWholePixel(Vec2 point) const {
    // Layouts often land on half pixels, where rounding noise must not decide.
    const auto correction = [](double pixel) { return std::floor(pixel + 0.501) - pixel; };
    const PixelPoint pixel = ToPixels(point);
    return point + Vec2{correction(pixel.x) / placement_.to_pixels.x_axis.x,
                        correction(pixel.y) / placement_.to_pixels.y_axis.y};
}

// The corners snap one by one, so that rectangles that share an edge still share it afterwards;
// the width may change by a pixel.
Rect Painter::Snapped(const Rect& rect) const {
    const Vec2 low = Snapped(rect.min);
    const Vec2 high = Snapped(rect.max);
    // A hairline keeps one pixel.
    const double least = placement_.snaps && IsTexelForPixel() ? 1 / placement_.resolution : 0;
    return {low, {std::max(high.x, low.x + least), std::max(high.y, low.y + least)}};
}

// Colours are premultiplied: white at half opacity packs as 128 in all four bytes. Additive paint
// keeps its colour but gets alpha 0, so that blending leaves what lies below at full strength.
std::uint32_t Painter::TintOf(const Paint& paint) const {
    const double alpha = std::clamp<double>(paint.color.a * placement_.opacity, 0, 1);
    const auto byte = [alpha](double channel) {
        return Saturate<std::uint8_t>(std::min(channel, 1.0) * alpha * 255 + 0.5);
    };
    return PackPixel(byte(paint.color.r), byte(paint.color.g), byte(paint.color.b),
                     paint.additive ? 0 : byte(1));
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, double scale, bool grey) const {
    scale = std::min({scale, sprite.finest_scale, kLargestSide / std::max(sprite.size.x, sprite.size.y)});
    const int width = PixelLength(sprite.size.x * scale);
    const int height = PixelLength(sprite.size.y * scale);
    // Keyed by size in texels and not by scale, so scales that round to the same size share one
    // picture.
    const AtlasKey key{AtlasKey::Kind::kSprite, sprite.picture_id,
                       static_cast<std::uint64_t>(width) << 32 | height, grey};
    if (const AtlasRegion* known = atlas_.Find(key)) return *known;
    const auto make = [&sprite, scale, grey] {
        Pixmap picture = sprite.rasterise(scale);
        if (grey) picture.TurnGrey();
        return picture;
    };
    return sprite.rasterises_on_any_thread ? atlas_.AddLater(key, width, height, make)
                                           : atlas_.Add(key, make());
}

void Painter::DrawPatch(const AtlasRegion& region, const Texels& texels, const Rect& rect,
                        std::uint32_t tint) const {
    std::array<PixelPoint, 4> outline;
    std::ranges::transform(CornersOf(rect), outline.begin(),
                           [this](Vec2 corner) { return ToPixels(corner); });
    const PixelPoint corner = outline[0];
    const PixelPoint across{outline[1].x - corner.x, outline[1].y - corner.y};
    const PixelPoint down{outline[3].x - corner.x, outline[3].y - corner.y};
    // The determinant of the two edges. It is negative for a mirrored shape, which the map handles
    // as it is; near 0 the shape has no area, and dividing by it would blow up.
    const double area = across.x * down.y - across.y * down.x;
    if (std::abs(area) < 1e-9) return;

    // The inverse of the patch's own axes, scaled to texels. With 32 texels over an upright 64 by
    // 64 pixel square, per_x.x is 32 * 64 / 4096 = 0.5, half a texel for each pixel.
    TexelMap map{.per_x = {texels.width * down.y / area, -texels.height * across.y / area},
                 .per_y = {-texels.width * down.x / area, texels.height * across.x / area}};
    const PixelPoint at_corner = map(corner);
    map.origin = {region.box.x + texels.x - at_corner.x, region.box.y + texels.y - at_corner.y};
    list_.Add(outline, {region.texture, region.box, map, tint}, placement_.clip, window_);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) const {
    if (IsHidden(rect, paint)) return;
    const double scale_x = rect.width() / sprite.size.x * placement_.resolution;
    const double scale_y = rect.height() / sprite.size.y * placement_.resolution;
    double scale = std::max(scale_x, scale_y);
    if (!Near(scale_x, scale_y, 0.02)) {
        // Something stretched may be stretched differently on every frame, so it gets few sizes.
        const double stretch = std::sqrt(scale_x * scale_y) / placement_.resolution;
        // The mean stretch goes up to a power of two, at most 4. A 100 by 100 sprite drawn at 300
        // by 100 has a mean of 1.73 and is rasterised at twice the resolution.
        scale = placement_.resolution * std::exp2(std::min(2.0, std::ceil(std::log2(stretch))));
    } else if (!placement_.snaps && sprite.size.x * sprite.size.y * scale * scale < kLargestOversampledArea) {
        scale *= kSmoothOversampling;
    }
    const AtlasRegion& region = RegionOf(sprite, scale, paint.grey);
    Texels texels{0, 0, static_cast<double>(region.box.width), static_cast<double>(region.box.height)};

    const Vec2 covered = rect.size() * placement_.resolution;
    const bool fits = IsTexelForPixel() && PixelLength(covered.x) == region.box.width &&
                      PixelLength(covered.y) == region.box.height;
    Rect place = Snapped(rect);
    if (fits) {
        // The picture was rounded up to whole pixels. Rather than resample it, let it overhang.
        place.min = OnWholePixel(rect.min);
        // Sized by the picture, not by `rect`: 10.4 pixels hold an 11 texel picture, drawn over 11
        // pixels.
        place.max = place.min + Vec2(texels.width, texels.height) / placement_.resolution;
    }
    if (fits && !placement_.snaps) {
        // Scenery still glides sideways, and is cut to its true width so that tiles meet exactly.
        place.min.x = rect.min.x;
        place.max.x = rect.max.x;
        // Trims the overhang evenly: of 11 texels for 10.4 pixels, it starts 0.3 in and takes
        // 10.4. The height stays whole.
        texels = {(texels.width - covered.x) / 2, 0, covered.x, texels.height};
    }
    DrawPatch(region, texels, place, TintOf(paint));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint, double scale) const {
    if (!sprite.HasBorder()) return DrawSprite(sprite, rect, paint);
    if (IsHidden(rect, paint) || !(scale > 0)) return;
    const AtlasRegion& region = RegionOf(sprite, placement_.resolution * scale, paint.grey);
    const SpriteBorder& border = sprite.border;
    const Rect place = Snapped(rect);

    // Margins are whole texels and whole pixels, so that the corners are not resampled.
    const auto texel_edges = [](int length, double units, double first, double last) {
        return SliceEdges(0, length, std::round(first * length / units), std::round(last * length / units));
    };
    const auto place_edges = [&](double start, double length, double units, double first, double last) {
        // Gives the picture's own length in texels unless RegionOf limited the scale, so a margin
        // gets as many pixels as it has texels.
        const int pixels = PixelLength(units * scale * placement_.resolution);
        return SliceEdges(start, length, std::round(first * pixels / units) / placement_.resolution,
                          std::round(last * pixels / units) / placement_.resolution);
    };
    const auto us = texel_edges(region.box.width, sprite.size.x, border.left, border.right);
    const auto vs = texel_edges(region.box.height, sprite.size.y, border.top, border.bottom);
    const auto xs = place_edges(place.min.x, place.width(), sprite.size.x, border.left, border.right);
    // Bottom before top, since units run upwards while texels run down from the top. Row 0
    // therefore takes the last pair, ys[2] to ys[3].
    const auto ys = place_edges(place.min.y, place.height(), sprite.size.y, border.bottom, border.top);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Texels texels{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            // Stretching must not smear the margins' last texels into the middle.
            if (column == 1 && texels.width >= 1 && border.left + border.right > 0)
                texels = {texels.x + 0.5, texels.y, texels.width - 1, texels.height};
            // A middle one texel high shrinks to height 0, so its centre line is spread over the
            // whole slice.
            if (row == 1 && texels.height >= 1 && border.top + border.bottom > 0)
                texels = {texels.x, texels.y + 0.5, texels.width, texels.height - 1};
            const Rect slice{{xs[column], ys[2 - row]}, {xs[column + 1], ys[3 - row]}};
            DrawPatch(region, texels, slice, TintOf(paint));
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, const Paint& paint, double scale) const {
    if (IsHidden(rect, paint) || !(scale > 0)) return;
    const AtlasRegion& region = RegionOf(sprite, placement_.resolution * scale, paint.grey);
    const Rect place = Snapped(rect);
    Vec2 tile = sprite.size * scale;
    if (placement_.snaps) {
        // Whole pixels keep the later tiles on the grid that the first one was snapped to;
        // fractions would add up along the row.
        tile = Vec2{1.0 * PixelLength(tile.x * placement_.resolution),
                    1.0 * PixelLength(tile.y * placement_.resolution)} /
               placement_.resolution;
    }
    // The added 1 allows for the cut tile at the end. A 640 by 640 area of 10 unit tiles counts 65
    // * 65 = 4225 and is stretched instead.
    if ((place.width() / tile.x + 1) * (place.height() / tile.y + 1) > kMostTiles)
        return DrawSprite(sprite, rect, paint);
    for (double down = 0; down < place.height(); down += tile.y) {
        const double height = std::min(tile.y, place.height() - down);
        for (double across = 0; across < place.width(); across += tile.x) {
            const double width = std::min(tile.x, place.width() - across);
            const Vec2 corner(place.min.x + across, place.max.y - down - height);
            // The last tile of a row or column is cut, not squeezed: in a width of 25, the third
            // tile of 10 shows its left half.
            DrawPatch(region, {0, 0, region.box.width * width / tile.x, region.box.height * height / tile.y},
                      {corner, corner + Vec2(width, height)}, TintOf(paint));
        }
    }
}

void Painter::DrawFilled(const Sprite* sprite, const Rect& rect, FillFrom from, double amount,
                         const Paint& paint) const {
    // Draws the whole shape but shows it only inside `corners`, so a fill uncovers the picture
    // rather than squeezing it. `window` has to outlive `part`, which keeps only a span of it.
    const auto draw_through = [&](std::span<const Vec2> corners) {
        std::vector<PixelPoint> window;
        for (const Vec2 corner : corners) window.push_back(ToPixels(corner));
        Painter part = *this;
        part.window_ = window;
        sprite ? part.DrawSliced(*sprite, rect, paint) : part.DrawRect(rect, paint);
    };
    if (!(amount > 0)) return;
    if (amount >= 1) return draw_through({});
    if (from != FillFrom::clockwise && from != FillFrom::anticlockwise) {
        return draw_through(CornersOf(FilledPart(Snapped(rect), from, amount)));
    }
    const double direction = from == FillFrom::clockwise ? 1 : -1;
    // A window must be convex, so the sweep goes in quarters: 0.6 draws wedges of 0 to 0.25, 0.25
    // to 0.5 and 0.5 to 0.6.
    for (double start = 0; start < amount; start += 0.25) {
        draw_through(Wedge(Snapped(rect), start * direction, std::min(amount, start + 0.25) * direction));
    }
}

void Painter::DrawRect(const Rect& rect, const Paint& paint) const {
    if (!IsHidden(rect, paint)) DrawPolygon(CornersOf(Snapped(rect)), paint);
}

void Painter::DrawPolygon(std::span<const Vec2> corners, const Paint& paint) const {
    std::vector<PixelPoint> outline;
    for (const Vec2 corner : corners) outline.push_back(ToPixels(corner));
    const AtlasRegion& white = atlas_.White();
    // Points one texel inside the white patch, so that the tint alone gives the colour.
    const TexelMap map{.origin = {white.box.x + 1.0, white.box.y + 1.0}};
    list_.Add(outline, {white.texture, white.box, map, TintOf(paint)}, placement_.clip, window_);
}

PixelClip PixelBounds(const Affine& to_pixels, const Rect& rect) {
    const Rect bounds = to_pixels.Bounds(rect);
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

}  // namespace ember
