// Lets one piece of code serve rows and columns.
#pragma once

#include "engine/scene/geometry.h"

namespace ember {

enum class Axis { horizontal, vertical };

constexpr Axis Across(Axis axis) {
    return axis == Axis::horizontal ? Axis::vertical : Axis::horizontal;
}

constexpr double& Along(Vec2& vector, Axis axis) {
    return axis == Axis::horizontal ? vector.x : vector.y;
}

constexpr double Along(const Vec2& vector, Axis axis) {
    return axis == Axis::horizontal ? vector.x : vector.y;
}

// Distances inwards from the four edges of a rectangle.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)};
    }
};

}  // namespace ember
