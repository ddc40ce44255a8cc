#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/pixels/atlas.h"

namespace ember {

// A point of the picture being drawn, in pixels from its top left.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// The part of the picture that may be drawn on, in pixels from its top left.
struct PixelClip {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool empty() const { return !(left < right && top < bottom); }
};

PixelClip Intersection(const PixelClip& a, const PixelClip& b);

// Gives the point of a texture that a point of the picture shows.
struct TexelMap {
    PixelPoint origin;
    PixelPoint per_x;
    PixelPoint per_y;

    PixelPoint operator()(PixelPoint point) const {
        return {origin.x + per_x.x * point.x + per_y.x * point.y,
                origin.y + per_x.y * point.x + per_y.y * point.y};
    }
};

// What a polygon is filled with.
struct PolygonFill {
    Texture* texture = nullptr;
    // Sampling never leaves this box of the texture by more than half a pixel.
    PixelBox box;
    TexelMap map;
    // Premultiplied, like a pixel. Colour without alpha adds light, so glows need no blend mode.
    std::uint32_t tint = 0xffffffff;
};

// One frame as textured convex polygons, in painting order. They are clipped as they are added, so
// only a change of texture starts a new draw call.
class DrawList {
public:
    struct Polygon {
        PolygonFill fill;
        std::size_t first_point = 0;
        std::size_t point_count = 0;
    };

    void Clear();
    // `outline` is convex and has at most eight corners. A `window`, convex with at most four, hides
    // what lies outside it.
    void Add(std::span<const PixelPoint> outline, const PolygonFill& fill, const PixelClip& clip,
             std::span<const PixelPoint> window = {});

    const std::vector<Polygon>& polygons() const { return polygons_; }
    std::span<const PixelPoint> OutlineOf(const Polygon& polygon) const {
        return std::span(points_).subspan(polygon.first_point, polygon.point_count);
    }
    int draw_calls() const { return draw_calls_; }

private:
    std::vector<Polygon> polygons_;
    std::vector<PixelPoint> points_;
    int draw_calls_ = 0;
};

}  // namespace ember
