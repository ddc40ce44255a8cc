#include "engine/render/pixels/software_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/pixels/parallel.h"

namespace ember {
namespace {

// Four pixels at a time, in vector types that the compiler maps to whatever the processor has.
constexpr int kLanes = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Pair = std::uint32_t __attribute__((vector_size(8)));
using Channels = std::uint16_t __attribute__((vector_size(16)));

// Blue and red in one vector, green and alpha in the other, each with room for a product.
struct Split {
    Channels blue_red;
    Channels green_alpha;
};

Split Unpack(Pixels pixels) {
    const auto channels = reinterpret_cast<Channels>(pixels);
    return {channels & 0xff, channels >> 8};
}

Pixels Pack(Split split) {
    return reinterpret_cast<Pixels>(split.blue_red | split.green_alpha << 8);
}

Pixels Load(const std::uint32_t* source) {
    Pixels pixels;
    std::memcpy(&pixels, source, sizeof pixels);
    return pixels;
}

bool IsZero(Pixels pixels) {
    return __builtin_reduce_or(pixels) == 0;
}

// One weight for both channels of each pixel.
Channels Spread(Pixels weights) {
    return reinterpret_cast<Channels>(weights | weights << 16);
}

// `weight` runs from 0 (all `from`) to 256 (all `to`).
Split Mix(Split from, Split to, Channels weight) {
    const Channels rest = 256 - weight;
    return {(from.blue_red * rest + to.blue_red * weight) >> 8,
            (from.green_alpha * rest + to.green_alpha * weight) >> 8};
}

// The four texels around each of four sampling points.
struct Neighbours {
    Pixels top_left;
    Pixels top_right;
    Pixels bottom_left;
    Pixels bottom_right;
};

// `across` and `down` are the sampling points' fractions, from 0 to 255.
Pixels Interpolate(const Neighbours& texels, Pixels across, Pixels down) {
    const auto& [top_left, top_right, bottom_left, bottom_right] = texels;
    // Most of a cartoon is flat colour or nothing at all.
    if (IsZero((top_left ^ top_right) | (top_left ^ bottom_left) | (top_left ^ bottom_right)))
        return top_left;
    return Pack(Mix(Mix(Unpack(top_left), Unpack(top_right), Spread(across)),
                    Mix(Unpack(bottom_left), Unpack(bottom_right), Spread(across)), Spread(down)));
}

// Multiplies two numbers for which 255 stands for one.
Channels Scale(Channels value, Channels factor) {
    const Channels product = value * factor + 128;
    return (product + (product >> 8)) >> 8;
}

Split Over(Split source, Split target) {
    const Channels rest = 255 - Spread(reinterpret_cast<Pixels>(source.green_alpha) >> 16);
    const Channels full = Channels{} + 255;
    return {__builtin_elementwise_min(source.blue_red + Scale(target.blue_red, rest), full),
            __builtin_elementwise_min(source.green_alpha + Scale(target.green_alpha, rest), full)};
}

// Blends `count` pixels over `target`; `sample(i)` gives the four that start at i.
template <class Sampler>
void BlendRun(std::uint32_t* target, int count, std::uint32_t tint, Sampler sample) {
    const Split tints = Unpack(Pixels{} + tint);
    const bool is_tinted = tint != 0xffffffff;
    for (int i = 0; i < count; i += kLanes) {
        Pixels source = sample(i);
        if (IsZero(source)) continue;
        if (is_tinted || !IsZero(~source >> 24)) {
            Split split = Unpack(source);
            if (is_tinted) {
                split = {Scale(split.blue_red, tints.blue_red), Scale(split.green_alpha, tints.green_alpha)};
            }
            source = Pack(Over(split, Unpack(Load(target + i))));
        }
        std::memcpy(target + i, &source, sizeof source);
    }
}

// Texture positions along a run, with sixteen bits of fraction.
struct Walk {
    int u = 0;
    int v = 0;
    int du = 0;
    int dv = 0;
};

constexpr int kOne = 1 << 16;

// Never more than half a texel outside the picture, where its repeated edge lies.
int FixedPosition(double texel, int start, int length) {
    return static_cast<int>(std::clamp<double>(texel - 0.5, start - 0.5, start + length - 0.5) * kOne + 0.5);
}

// Both ends are held inside the fill's box, and with them every sample between.
Walk WalkAlong(const PolygonFill& fill, int x, int y, int count) {
    const PixelPoint first = fill.map({x + 0.5, y + 0.5});
    const PixelPoint last = fill.map({x + count - 0.5, y + 0.5});
    const int u = FixedPosition(first.x, fill.box.x, fill.box.width);
    const int v = FixedPosition(first.y, fill.box.y, fill.box.height);
    const int steps = std::max(1, count - 1);
    return {u, v, (FixedPosition(last.x, fill.box.x, fill.box.width) - u) / steps,
            (FixedPosition(last.y, fill.box.y, fill.box.height) - v) / steps};
}

// Any scale and rotation: the samples that are `steps` along a walk.
Pixels SampleAt(const std::uint32_t* texture, std::uint32_t width, Walk walk, Pixels steps) {
    const Pixels u = static_cast<std::uint32_t>(walk.u) + static_cast<std::uint32_t>(walk.du) * steps;
    const Pixels v = static_cast<std::uint32_t>(walk.v) + static_cast<std::uint32_t>(walk.dv) * steps;
    const Pixels index = (v >> 16) * width + (u >> 16);
    const auto pairs_from = [&](const std::uint32_t* texels) {
        Pair pairs[kLanes];
        for (int lane = 0; lane < kLanes; ++lane)
            std::memcpy(&pairs[lane], texels + index[lane], sizeof(Pair));
        return std::pair(Pixels{pairs[0][0], pairs[1][0], pairs[2][0], pairs[3][0]},
                         Pixels{pairs[0][1], pairs[1][1], pairs[2][1], pairs[3][1]});
    };
    const auto [top_left, top_right] = pairs_from(texture);
    const auto [bottom_left, bottom_right] = pairs_from(texture + width);
    return Interpolate({top_left, top_right, bottom_left, bottom_right}, u >> 8 & 0xff, v >> 8 & 0xff);
}

// Whether a level run crosses texels of one colour only, as the middle of a stretched frame does.
bool IsFlat(const Pixmap& texture, const Walk& walk, int count) {
    if (walk.dv != 0 || walk.du < 0 || walk.du > kOne / 2) return false;
    const int length = ((walk.u + walk.du * (count - 1)) >> 16) - (walk.u >> 16) + 2;
    const auto row_is_flat = [&](int y) {
        const std::uint32_t* texel = texture.Row(y) + (walk.u >> 16);
        return std::equal(texel + 1, texel + length, texel);
    };
    return row_is_flat(walk.v >> 16) && row_is_flat((walk.v >> 16) + 1);
}

[[gnu::flatten]] void PaintRun(const PolygonFill& fill, const Walk& walk, std::uint32_t* target, int count) {
    const Pixmap& texture = fill.texture->pixmap;
    const int whole = count / kLanes * kLanes;
    const auto steps_from = [](int i) { return Pixels{0, 1, 2, 3} + static_cast<std::uint32_t>(i); };
    // Copies, since the compiler must assume that writing a pixel could change the originals.
    const auto sample_at = [texels = texture.Row(0), width = texture.width, walk](Pixels steps) {
        return SampleAt(texels, width, walk, steps);
    };
    const auto anywhere = [=](int i) { return sample_at(steps_from(i)); };

    if (walk.dv == 0 && std::abs(walk.du - kOne) <= 1) {
        // One texel for each pixel: the common case, since sprites are rasterised at screen size.
        const std::uint32_t* top = texture.Row(walk.v >> 16) + (walk.u >> 16);
        const std::uint32_t* bottom = top + texture.width;
        const std::uint32_t across = walk.u >> 8 & 0xff;
        const std::uint32_t down = walk.v >> 8 & 0xff;
        const bool has_room = (walk.u >> 16) + whole <= fill.box.x + fill.box.width;
        if (!has_room) {
            BlendRun(target, whole, fill.tint, anywhere);
        } else if (across == 0 && down == 0) {
            BlendRun(target, whole, fill.tint, [top](int i) { return Load(top + i); });
        } else if (down == 0) {
            BlendRun(target, whole, fill.tint, [=](int i) {
                const Pixels left = Load(top + i);
                const Pixels right = Load(top + i + 1);
                return IsZero(left ^ right)
                           ? left
                           : Pack(Mix(Unpack(left), Unpack(right), Spread(Pixels{} + across)));
            });
        } else {
            BlendRun(target, whole, fill.tint, [=](int i) {
                return Interpolate({Load(top + i), Load(top + i + 1), Load(bottom + i), Load(bottom + i + 1)},
                                   Pixels{} + across, Pixels{} + down);
            });
        }
    } else if (whole > 0 && IsFlat(texture, walk, count)) {
        BlendRun(target, whole, fill.tint, [flat = anywhere(0)](int) { return flat; });
    } else {
        BlendRun(target, whole, fill.tint, anywhere);
    }

    if (whole == count) return;
    // The spare lanes of the last few pixels repeat the final sample, so that they read nothing outside.
    const Pixels steps =
        __builtin_elementwise_min(steps_from(whole), Pixels{} + static_cast<std::uint32_t>(count - 1));
    std::uint32_t tail[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) tail[lane] = target[steps[lane]];
    BlendRun(tail, kLanes, fill.tint, [&](int) { return sample_at(steps); });
    for (int lane = 0; lane < kLanes; ++lane) target[steps[lane]] = tail[lane];
}

// A pixel belongs to a polygon when its centre does, so neighbours neither overlap nor leave gaps.
int FirstPixelFrom(double edge, int least, int most) {
    const double position = std::clamp<double>(edge - 0.5, least, most);
    const int below = static_cast<int>(position);
    return below + (below < position);
}

// The first pixel and the number of pixels of row `y` that an outline covers.
std::pair<int, int> RunOf(std::span<const PixelPoint> outline, int y, int width) {
    const double centre = y + 0.5;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    PixelPoint previous = outline.back();
    for (const PixelPoint& point : outline) {
        if ((previous.y <= centre) != (point.y <= centre)) {
            const auto [upper, lower] =
                previous.y < point.y ? std::pair(previous, point) : std::pair(point, previous);
            const double x = upper.x + (lower.x - upper.x) * (centre - upper.y) / (lower.y - upper.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        previous = point;
    }
    const int x = FirstPixelFrom(left, 0, width);
    return {x, FirstPixelFrom(right, 0, width) - x};
}

// Whether all rows of a polygon cover the same columns, of the picture and of the texture.
bool IsUprightBox(std::span<const PixelPoint> outline, const TexelMap& map) {
    PixelPoint previous = outline.back();
    for (const PixelPoint& point : outline) {
        if (point.x != previous.x && point.y != previous.y) return false;
        previous = point;
    }
    return map.per_x.y == 0 && map.per_y.x == 0;
}

// Paints the part of a polygon in the rows [top, bottom).
void PaintPolygon(std::span<const PixelPoint> outline, const PolygonFill& fill, Pixmap& target, int top,
                  int bottom) {
    const auto [highest, lowest] = std::ranges::minmax(outline, {}, &PixelPoint::y);
    const int first_y = FirstPixelFrom(highest.y, top, bottom);
    const int end_y = FirstPixelFrom(lowest.y, top, bottom);
    if (first_y == end_y) return;
    if (IsUprightBox(outline, fill.map)) {
        const auto [x, count] = RunOf(outline, first_y, target.width);
        if (count <= 0) return;
        Walk walk = WalkAlong(fill, x, first_y, count);
        for (int y = first_y; y < end_y; ++y) {
            walk.v = FixedPosition(fill.map({0, y + 0.5}).y, fill.box.y, fill.box.height);
            PaintRun(fill, walk, target.Row(y) + x, count);
        }
        return;
    }
    for (int y = first_y; y < end_y; ++y) {
        const auto [x, count] = RunOf(outline, y, target.width);
        if (count > 0) PaintRun(fill, WalkAlong(fill, x, y, count), target.Row(y) + x, count);
    }
}

}  // namespace

void PaintInSoftware(const DrawList& list, Pixmap& target) {
    // A band stays in the processor's cache while it is painted, and bands do not depend on one another.
    constexpr int kBandHeight = 96;
    constexpr int kPixelsForEachThread = 150'000;
    const int bands = (target.height + kBandHeight - 1) / kBandHeight;
    ForEachInParallel(bands, target.width * target.height / kPixelsForEachThread, [&](int band) {
        const int bottom = std::min(target.height, (band + 1) * kBandHeight);
        for (const DrawList::Polygon& polygon : list.polygons()) {
            PaintPolygon(list.OutlineOf(polygon), polygon.fill, target, band * kBandHeight, bottom);
        }
    });
}

void PaintInSoftware(const DrawList& list, int width, int height, Pixmap& frame) {
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<std::size_t>(width) * height, PackPixel(0, 0, 0, 255));
    PaintInSoftware(list, frame);
}

}  // namespace ember
