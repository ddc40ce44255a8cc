/*
 * Makes, converts and writes pictures whose colours are already multiplied by alpha. Decode brings
 * a PNG or JPEG to plain RGBA bytes through SDL and hands them to FromRgba, which does the
 * multiplying. Cropped and Resized return new pictures, while TurnGrey works in place. Both PNG
 * writers lend the pixels to an SDL surface without copying them.
 */
#include "engine/render/pixels/pixmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/pixels/sdl_handle.h"

namespace ember {
namespace {

// At four bytes a pixel, a picture of this size on both sides takes 64 MiB.
constexpr int kLargestDecodedSide = 4096;

// The stream reads straight from `bytes`, which must stay alive until it is closed. Anything that
// is neither format, or fails to decode, gives null.
SdlHandle<SDL_Surface> DecodeSurface(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // Pictures come from the network too, so the library's many other decoders stay out of reach.
    SdlHandle<SDL_Surface> surface;
    // The format tests put the stream back where it was, so the loader starts at the first byte.
    if (IMG_isPNG(stream)) {
        surface.reset(IMG_LoadPNG_RW(stream));
    } else if (IMG_isJPG(stream)) {
        surface.reset(IMG_LoadJPG_RW(stream));
    }
    SDL_RWclose(stream);
    return surface;
}

}  // namespace

Pixmap::Pixmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {
    if (fill != 0) std::ranges::fill(pixels, fill);
}

// Reads width * height * 4 bytes without checking that `bytes` holds them. Wholly clear pixels are
// skipped and stay zero, whatever colour they carried.
Pixmap Pixmap::FromRgba(int width, int height, std::span<const std::uint8_t> bytes) {
    Pixmap result(width, height);
    const std::uint8_t* source = bytes.data();
    for (std::uint32_t& pixel : result.pixels) {
        const std::uint32_t alpha = source[3];
        // Most pixels are opaque or clear, and need no sums: the rounding gives the same.
        if (alpha == 255) {
            pixel = PackPixel(source[0], source[1], source[2], 255);
        } else if (alpha != 0) {
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            const auto premultiply = [alpha](std::uint32_t channel) { return (channel * alpha + 127) / 255; };
            pixel = PackPixel(premultiply(source[0]), premultiply(source[1]), premultiply(source[2]), alpha);
        }
        source += 4;
    }
    return result;
}

Pixmap Pixmap::Decode(std::string_view bytes) {
    const SdlHandle<SDL_Surface> decoded = DecodeSurface(bytes);
    if (!decoded || std::max(decoded->w, decoded->h) > kLargestDecodedSide) return {};
    // This format puts red, green, blue and alpha in that byte order on every machine, as FromRgba
    // expects.
    const SdlHandle<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    const auto size = static_cast<std::size_t>(rgba->pitch) * rgba->h;
    return FromRgba(rgba->w, rgba->h, {static_cast<const std::uint8_t*>(rgba->pixels), size});
}

// The box must lie inside the picture; nothing is clamped.
Pixmap Pixmap::Cropped(PixelBox box) const {
    Pixmap result(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(Row(box.y + y) + box.x, box.width, result.Row(y));
    return result;
}

Pixmap Pixmap::Resized(int new_width, int new_height) const {
    Pixmap result(new_width, new_height);
    for (int y = 0; y < new_height; ++y) {
        // Starts round down and ends round up, so each new pixel covers at least one old one, also
        // when enlarging. From 5 columns to 2 the spans are [0, 3) and [2, 5), with column 2
        // counted in both.
        const int top = y * height / new_height;
        const int bottom = ((y + 1) * height + new_height - 1) / new_height;
        for (int x = 0; x < new_width; ++x) {
            const int left = x * width / new_width;
            const int right = ((x + 1) * width + new_width - 1) / new_width;
            std::uint32_t red = 0, green = 0, blue = 0, alpha = 0;
            for (int row = top; row < bottom; ++row) {
                for (const std::uint32_t pixel : std::span(Row(row) + left, Row(row) + right)) {
                    red += RedOf(pixel);
                    green += GreenOf(pixel);
                    blue += BlueOf(pixel);
                    alpha += AlphaOf(pixel);
                }
            }
            const std::uint32_t count = (bottom - top) * (right - left);
            result.Row(y)[x] = PackPixel(red / count, green / count, blue / count, alpha / count);
        }
    }
    return result;
}

void Pixmap::TurnGrey() {
    for (std::uint32_t& pixel : pixels) {
        // The weights add up to 256, so white stays 255, and the result never exceeds alpha if no
        // channel did.
        const std::uint32_t light = (RedOf(pixel) * 77 + GreenOf(pixel) * 150 + BlueOf(pixel) * 29) >> 8;
        pixel = PackPixel(light, light, light, AlphaOf(pixel));
    }
}

void Pixmap::SavePng(const std::filesystem::path& file) const {
    // The surface only borrows the pixels, and the cast is there because SDL takes a pointer to
    // mutable data. The format has no alpha, so clear parts are saved as black.
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

std::string Pixmap::EncodePng() const {
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_XRGB8888));
    // Room for the pixels as they are, a filter byte a row and the file's chunks: a PNG is never larger.
    std::string bytes(pixels.size() * 4 + static_cast<std::size_t>(height) + 4096, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open after saving, since its position below tells how many bytes were
    // written.
    if (!surface || !out || IMG_SavePNG_RW(surface.get(), out, 0) != 0) {
        // The stream is a plain pointer, so it must be closed by hand before the throw.
        if (out) SDL_RWclose(out);
        throw std::runtime_error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    return bytes;
}

}  // namespace ember
