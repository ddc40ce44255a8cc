/*
 * Keeps the size of the surface in pixels, works out the part that the game fills and raises a
 * signal on a real change of size.
 */
#include "engine/render/screen.h"

namespace ember {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

// At 1920 by 1080 the width is ceil(607.5) = 608 and left is 656.
Rect Screen::picture() const {
    const double width = std::min<double>(width_, std::ceil(height_ * kWidestAspect));
    const double left = std::floor((width_ - width) / 2);
    return {{left, 0}, Vec2(left + width, height_)};
}

void Screen::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    resized.Raise();
}

}  // namespace ember
