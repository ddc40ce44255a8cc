#pragma once

#include "base/signal.h"
#include "engine/scene/geometry.h"

namespace ember {

// The window, or the picture of a game without one. Screen points are pixels from its lower left.
class Screen {
public:
    // The widest shape that the game fills; a wider screen gets black bars at its sides.
    static constexpr double kWidestAspect = 9.0 / 16;

    static Screen& main();

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return Vec2(width_, height_); }
    // The part between the bars.
    Rect picture() const;
    void Resize(int width, int height);

    double dots_per_inch = 96;
    Signal<> resized;

private:
    int width_ = 540;
    int height_ = 960;
};

}  // namespace ember
