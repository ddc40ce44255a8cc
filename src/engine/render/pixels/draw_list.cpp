/*
 * Collects a frame's polygons, cut to what can be seen. Add rejects what cannot show, cuts the
 * rest by the clip and then by the window, and appends the corners to one array that all polygons
 * share. Each polygon refers to its corners by index and count, so growth of that array does not
 * disturb them.
 */
#include "engine/render/pixels/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ember {
namespace {

// Each cut adds at most one corner.
struct Outline {
    // Eight corners, four cuts by the clip and four by the window make 16 at most.
    std::array<PixelPoint, 16> points;
    std::size_t count = 0;

    void Add(PixelPoint point) {
        if (count < points.size()) points[count++] = point;
    }
};

// Keeps the part where `depth`, a linear function of the point, is not negative.
template <class Depth>
Outline Cut(const Outline& outline, Depth depth) {
    Outline kept;
    for (std::size_t i = 0; i < outline.count; ++i) {
        const PixelPoint from = outline.points[i];
        const PixelPoint to = outline.points[(i + 1) % outline.count];
        const double from_depth = depth(from);
        const double to_depth = depth(to);
        if (from_depth >= 0) kept.Add(from);
        if ((from_depth < 0) != (to_depth < 0)) {
            // Depths of 3 and -1 give t = 3 / 4. The divisor cannot be zero, since exactly one of
            // the two is negative.
            const double t = from_depth / (from_depth - to_depth);
            kept.Add({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    return kept;
}

// Its sign tells on which side of the line from `from` to `to` a point lies.
double Side(PixelPoint from, PixelPoint to, PixelPoint point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

// Multiplying by the winding makes the inside positive whether the corners run clockwise or not.
// The window needs at least three corners; if the first three lie on a line, nothing is shown.
Outline CutToWindow(Outline outline, std::span<const PixelPoint> window) {
    const double winding = Side(window[0], window[1], window[2]);
    if (winding == 0) return {};
    for (std::size_t i = 0; i < window.size(); ++i) {
        const PixelPoint next = window[(i + 1) % window.size()];
        outline = Cut(outline, [&](PixelPoint point) { return Side(window[i], next, point) * winding; });
    }
    return outline;
}

}  // namespace

// Clips that do not meet give crossed edges, which `empty` reports.
PixelClip Intersection(const PixelClip& a, const PixelClip& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

void DrawList::Clear() {
    polygons_.clear();
    points_.clear();
    draw_calls_ = 0;
}

void DrawList::Add(std::span<const PixelPoint> outline, const PolygonFill& fill, const PixelClip& clip,
                   std::span<const PixelPoint> window) {
    if (!fill.texture || fill.tint == 0 || clip.empty()) return;
    // At (1, 1) all six numbers of the map enter the sum, so one that is infinite or not a number
    // shows up here.
    const PixelPoint probe = fill.map({1, 1});
    if (!std::isfinite(probe.x + probe.y)) return;

    Outline shown;
    bool is_inside = true;
    for (const PixelPoint& point : outline) {
        if (!std::isfinite(point.x + point.y)) return;
        is_inside &=
            point.x >= clip.left && point.x <= clip.right && point.y >= clip.top && point.y <= clip.bottom;
        shown.Add(point);
    }
    if (!is_inside) {
        shown = Cut(shown, [&](PixelPoint point) { return point.x - clip.left; });
        shown = Cut(shown, [&](PixelPoint point) { return clip.right - point.x; });
        shown = Cut(shown, [&](PixelPoint point) { return point.y - clip.top; });
        shown = Cut(shown, [&](PixelPoint point) { return clip.bottom - point.y; });
    }
    if (!window.empty()) shown = CutToWindow(shown, window);
    if (shown.count < 3) return;

    // Textures A, A, B, A in painting order count as three calls.
    if (polygons_.empty() || polygons_.back().fill.texture != fill.texture) ++draw_calls_;
    // Must come before the insertion, while the size of `points_` is still the index of the first
    // new corner.
    polygons_.push_back({fill, points_.size(), shown.count});
    points_.insert(points_.end(), shown.points.begin(), shown.points.begin() + shown.count);
}

}  // namespace ember
