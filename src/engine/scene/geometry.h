// Points, rectangles and transforms. Y points up, and angles are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ember {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double x, double y) : x(x), y(y) {}

    bool operator==(const Vec2&) const = default;
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    double Length() const { return std::sqrt(x * x + y * y); }
};

// Exactly `to` at t = 1.
inline double Lerp(double from, double to, double t) {
    return std::lerp(from, to, t);
}

inline Vec2 Lerp(Vec2 from, Vec2 to, double t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

// At most `distance` of the way to `to`, landing on it exactly.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, double distance) {
    const double length = (to - from).Length();
    return length <= std::max(distance, 0.0) ? to : from + (to - from) * (distance / length);
}

constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// From its lower-left corner to its upper-right one.
struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    double width() const { return max.x - min.x; }
    double height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

// Maps a point p to x_axis * p.x + y_axis * p.y + origin.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    // Scales, then rotates, then moves.
    static Affine From(Vec2 position, double rotation, Vec2 scale) {
        if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const double cos = std::cos(Radians(rotation));
        const double sin = std::sin(Radians(rotation));
        return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
    }

    Vec2 Direction(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), *this * inner.origin};
    }

    // A transform that flattens the plane has no inverse, and gives one that maps everything to zero.
    Affine Inverse() const {
        const double determinant = x_axis.x * y_axis.y - x_axis.y * y_axis.x;
        if (determinant == 0) return {{}, {}, {}};
        Affine inverse{Vec2(y_axis.y, -x_axis.y) / determinant, Vec2(-y_axis.x, x_axis.x) / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.size() / 2;
        const Vec2 reach(std::abs(x_axis.x * half.x) + std::abs(y_axis.x * half.y),
                         std::abs(x_axis.y * half.x) + std::abs(y_axis.y * half.y));
        const Vec2 centre = *this * rect.centre();
        return {centre - reach, centre + reach};
    }
};

}  // namespace ember
