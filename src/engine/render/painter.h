#pragma once

#include <span>

#include "engine/render/pixels/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace ember {

// How a shape is coloured.
struct Paint {
    Color color;
    // Adds light instead of covering.
    bool additive = false;
    // Drains the sprite's own colours first, as for something disabled.
    bool grey = false;
};

// Where a fill starts. The radial ones sweep round the centre from the top.
enum class FillFrom { left, right, bottom, top, clockwise, anticlockwise };

// Draws one object's shapes, given in that object's own units, into the frame.
class Painter {
public:
    struct Placement {
        // From the object's units to the frame's pixels (y down).
        Affine to_pixels;
        // The pixels per unit at which pictures are rasterised. It follows the true scale only when
        // that holds still, so that something that grows is not rasterised on every frame.
        double resolution = 1;
        double opacity = 1;
        PixelClip clip;
        // Moves upright shapes to whole pixels, which keeps them sharp but makes slow motion jerky.
        bool snaps = true;
    };

    Painter(DrawList& list, Atlas& atlas, const Placement& placement);

    // For things that glide: shapes are placed between pixels.
    Painter Smooth() const;
    // For shapes given in another frame of reference, such as one particle's. The resolution stays.
    Painter Within(const Affine& inner) const;

    // Stretches the sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, const Paint& paint = {}) const;
    // Keeps the sprite's corners at `scale` units per drawing unit and stretches the rest.
    void DrawSliced(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, double scale = 1) const;
    // Repeats the sprite from the upper left, at `scale` units per drawing unit.
    void DrawTiled(const Sprite& sprite, const Rect& rect, const Paint& paint = {}, double scale = 1) const;
    // Shows `amount` (0 to 1) of the sprite, sliced if it has a border; without one, of a plain box.
    void DrawFilled(const Sprite* sprite, const Rect& rect, FillFrom from, double amount,
                    const Paint& paint = {}) const;
    void DrawRect(const Rect& rect, const Paint& paint) const;
    // A convex shape of at most eight corners.
    void DrawPolygon(std::span<const Vec2> corners, const Paint& paint) const;
    // `origin` is the lower left of the box that the text was laid out in. A colour tag takes the
    // place of `color`, but keeps its alpha.
    void DrawText(const TextLayout& layout, Vec2 origin, Color color, const TextEffects& effects = {}) const;

private:
    // A box of a texture, in texels from its top left.
    struct Texels {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    PixelPoint ToPixels(Vec2 point) const;
    bool IsHidden(const Rect& rect, const Paint& paint) const;
    bool IsTexelForPixel() const;
    Vec2 Snapped(Vec2 point) const;
    Vec2 OnWholePixel(Vec2 point) const;
    Rect Snapped(const Rect& rect) const;
    std::uint32_t TintOf(const Paint& paint) const;
    const AtlasRegion& RegionOf(const Sprite& sprite, double scale, bool grey) const;
    void DrawPatch(const AtlasRegion& region, const Texels& texels, const Rect& rect,
                   std::uint32_t tint) const;
    bool IsOutOfSight(const TextLayout& layout, Vec2 origin, double spread, double shadow) const;
    void DrawGlyph(const PlacedGlyph& placed, Vec2 origin, double spread, std::uint32_t shade,
                   Color color) const;

    DrawList& list_;
    Atlas& atlas_;
    Placement placement_;
    // While a fill is drawn: the convex part of the frame that shows it.
    std::span<const PixelPoint> window_;
};

// The upright box of pixels around `rect`.
PixelClip PixelBounds(const Affine& to_pixels, const Rect& rect);

}  // namespace ember
