/*
 * Works on glyph shapes held as one byte of coverage per value, in rows without padding. A shape
 * is cropped to its ink, optionally thickened into an outline, and then averaged down to pixels;
 * each step returns a new object.
 */
#include "engine/render/text/coverage.h"

#include <algorithm>
#include <cmath>

namespace ember {

Coverage Coverage::InkOf(const std::uint8_t* rows, int width, int height, int pitch) {
    // The box starts inside out, so if no ink is found left stays at or beyond right and the
    // result is empty.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rows[y * pitch + x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (left >= right) return {};
    Coverage ink{.width = right - left, .height = bottom - top};
    for (int y = top; y < bottom; ++y) {
        ink.values.insert(ink.values.end(), rows + y * pitch + left, rows + y * pitch + right);
    }
    return ink;
}

Coverage Coverage::Spread(int radius) const {
    if (radius <= 0 || values.empty()) return *this;
    Coverage thick{.width = width + 2 * radius, .height = height + 2 * radius};
    thick.values.resize(static_cast<std::size_t>(thick.width) * thick.height);
    std::vector<int> reach;
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the disc's width at each row. Radius 2 gives 1, 2, 2, 2, 1; the extra radius under
        // the root rounds the disc out, and no value exceeds the radius.
        reach.push_back(static_cast<int>(std::sqrt(radius * (radius + 1) - dy * dy)));
    }
    // Thickened shapes are hard-edged, 0 or 255; with radius 0 the soft values are kept.
    const auto is_inked = [](std::uint8_t value) { return value >= 128; };
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = values.data() + y * width;
        const std::uint8_t* end = row + width;
        // Sweeps a disc along each run of ink.
        for (const std::uint8_t* run = std::find_if(row, end, is_inked); run != end;) {
            const std::uint8_t* run_end = std::find_if_not(run, end, is_inked);
            for (int i = 0; i <= 2 * radius; ++i) {
                // The result has `radius` more rows on top, so y + i runs from `radius` rows above
                // the run to as many below.
                std::uint8_t* start = thick.values.data() + (y + i) * thick.width + (run - row) + radius;
                std::fill(start - reach[i], start + (run_end - run) + reach[i], 255);
            }
            run = std::find_if(run_end, end, is_inked);
        }
    }
    return thick;
}

Pixmap Coverage::Reduced(int factor, int left, int top) const {
    // With factor 4, left 2 and width 5, the shape touches (2 + 5 + 3) / 4 = 2 pixels, and one
    // clear pixel follows.
    Pixmap picture((left + width + factor - 1) / factor + 1, (top + height + factor - 1) / factor + 1);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* sums = picture.Row((top + y) / factor);
        for (int x = 0; x < width; ++x) sums[(left + x) / factor] += values[y * width + x];
    }
    for (std::uint32_t& pixel : picture.pixels) {
        // Divides by the full square even at the edges, so partly filled squares come out fainter.
        const std::uint32_t mean = pixel / (factor * factor);
        pixel = PackPixel(mean, mean, mean, mean);
    }
    return picture;
}

}  // namespace ember
