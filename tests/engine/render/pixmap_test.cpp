/*
 * Converts four straight RGBA pixels into a pixmap and checks the premultiplied result.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/pixels/pixmap.h"

namespace ember {
namespace {

TEST(PixmapTest, StraightColoursArePremultipliedAndRounded) {
    const std::array<std::uint8_t, 16> bytes = {200, 100, 50, 255, 200, 100, 50, 0,
                                                255, 128, 1,  128, 9,   9,   9,  1};
    const Pixmap pixmap = Pixmap::FromRgba(4, 1, bytes);
    EXPECT_EQ(pixmap.At(0, 0), PackPixel(200, 100, 50, 255));
    EXPECT_EQ(pixmap.At(1, 0), 0u);
    // At alpha 128, 255 becomes 128, 128 becomes 64 (from 64.25) and 1 becomes 1 (from 0.502).
    EXPECT_EQ(pixmap.At(2, 0), PackPixel(128, 64, 1, 128));
    EXPECT_EQ(pixmap.At(3, 0), PackPixel(0, 0, 0, 1));
}

}  // namespace
}  // namespace ember
