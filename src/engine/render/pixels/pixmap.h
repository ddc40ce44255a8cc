#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/pixels/zeroed_allocator.h"

namespace ember {

// A box of whole pixels, measured from the top left.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A picture in memory: premultiplied 0xAARRGGBB pixels, top row first.
struct Pixmap {
    Pixmap() = default;
    Pixmap(int width, int height, std::uint32_t fill = 0);

    // From straight (not premultiplied) red, green, blue and alpha bytes.
    static Pixmap FromRgba(int width, int height, std::span<const std::uint8_t> bytes);
    // From the bytes of a PNG or JPEG file; empty when they are neither, or describe a huge picture.
    static Pixmap Decode(std::string_view bytes);

    bool empty() const { return pixels.empty(); }
    std::uint32_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
    const std::uint32_t* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }

    Pixmap Cropped(PixelBox box) const;
    // Each new pixel is the mean of those it covers.
    Pixmap Resized(int new_width, int new_height) const;
    void TurnGrey();
    // Throws std::runtime_error naming the file when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    // The bytes of a PNG file of it; throws std::runtime_error when it cannot be encoded.
    std::string EncodePng() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>> pixels;
};

constexpr std::uint32_t PackPixel(std::uint32_t red, std::uint32_t green, std::uint32_t blue,
                                  std::uint32_t alpha) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr std::uint32_t AlphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}
constexpr std::uint32_t RedOf(std::uint32_t pixel) {
    return pixel >> 16 & 0xff;
}
constexpr std::uint32_t GreenOf(std::uint32_t pixel) {
    return pixel >> 8 & 0xff;
}
constexpr std::uint32_t BlueOf(std::uint32_t pixel) {
    return pixel & 0xff;
}

}  // namespace ember
