#include "engine/render/pixels/software_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ember {
namespace {

// Four pixels at a time, in vector types that the compiler maps to whatever the processor has.
constexpr int kLanes = 4;
using Pixels = std::uint32_t __attribute__((vector_size(16)));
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
        if (__builtin_reduce_or(source) == 0) continue;
        if (is_tinted || AlphaOf(__builtin_reduce_and(source)) != 0xff) {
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

// Both ends are held inside the fill's box, and with them every sample between.
Walk WalkAlong(const PolygonFill& fill, int x, int y, int count) {
    const auto position = [&](int column) {
        const PixelPoint texel = fill.map({column + 0.5, y + 0.5});
        const auto fixed = [](double value, int start, int length) {
            return static_cast<int>(
                std::clamp<double>(value - 0.5, start - 0.5, start + length - 0.5) * kOne + 0.5);
        };
        return std::pair(fixed(texel.x, fill.box.x, fill.box.width),
                         fixed(texel.y, fill.box.y, fill.box.height));
    };
    const auto [first_u, first_v] = position(x);
    const auto [last_u, last_v] = position(x + count - 1);
    const int steps = std::max(1, count - 1);
    return {first_u, first_v, (last_u - first_u) / steps, (last_v - first_v) / steps};
}

// Any scale and rotation. Lanes past `last` repeat it, so that a short tail reads nothing outside.
Pixels SampleAnywhere(const Pixmap& texture, const Walk& walk, int first, int last) {
    Pixels top_left, top_right, bottom_left, bottom_right, across, down;
    for (int lane = 0; lane < kLanes; ++lane) {
        const int step = std::min(first + lane, last);
        const int u = walk.u + walk.du * step;
        const int v = walk.v + walk.dv * step;
        const std::uint32_t* texel = texture.Row(v >> 16) + (u >> 16);
        top_left[lane] = texel[0];
        top_right[lane] = texel[1];
        bottom_left[lane] = texel[texture.width];
        bottom_right[lane] = texel[texture.width + 1];
        across[lane] = u;
        down[lane] = v;
    }
    if (__builtin_reduce_or((top_left ^ top_right) | (top_left ^ bottom_left) | (top_left ^ bottom_right)) ==
        0) {
        return top_left;
    }
    const Channels right_weight = Spread(across >> 8 & 0xff);
    return Pack(Mix(Mix(Unpack(top_left), Unpack(top_right), right_weight),
                    Mix(Unpack(bottom_left), Unpack(bottom_right), right_weight), Spread(down >> 8 & 0xff)));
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

void PaintRun(const PolygonFill& fill, const Walk& walk, std::uint32_t* target, int count) {
    const Pixmap& texture = fill.texture->pixmap;
    const int whole = count / kLanes * kLanes;
    const auto anywhere = [&](int i) { return SampleAnywhere(texture, walk, i, count - 1); };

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
        } else {
            const Channels right_weight = Spread(Pixels{} + across);
            const Channels bottom_weight = Spread(Pixels{} + down);
            BlendRun(target, whole, fill.tint, [=](int i) {
                return Pack(Mix(Mix(Unpack(Load(top + i)), Unpack(Load(top + i + 1)), right_weight),
                                Mix(Unpack(Load(bottom + i)), Unpack(Load(bottom + i + 1)), right_weight),
                                bottom_weight));
            });
        }
    } else if (IsFlat(texture, walk, count)) {
        BlendRun(target, whole, fill.tint, [flat = anywhere(0)](int) { return flat; });
    } else {
        BlendRun(target, whole, fill.tint, anywhere);
    }

    if (whole == count) return;
    std::uint32_t tail[kLanes] = {};
    std::copy(target + whole, target + count, tail);
    BlendRun(tail, kLanes, fill.tint, [&](int) { return anywhere(whole); });
    std::copy_n(tail, count - whole, target + whole);
}

// A pixel belongs to a polygon when its centre does, so neighbours neither overlap nor leave gaps.
int FirstPixelFrom(double edge, int limit) {
    return static_cast<int>(std::clamp<double>(std::ceil(edge - 0.5), 0, limit));
}

void PaintPolygon(std::span<const PixelPoint> outline, const PolygonFill& fill, Pixmap& target) {
    const auto [highest, lowest] = std::ranges::minmax(outline, {}, &PixelPoint::y);
    const int end_y = FirstPixelFrom(lowest.y, target.height);
    for (int y = FirstPixelFrom(highest.y, target.height); y < end_y; ++y) {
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
        const int x = FirstPixelFrom(left, target.width);
        const int count = FirstPixelFrom(right, target.width) - x;
        if (count > 0) PaintRun(fill, WalkAlong(fill, x, y, count), target.Row(y) + x, count);
    }
}

}  // namespace

void PaintInSoftware(const DrawList& list, Pixmap& target) {
    for (const DrawList::Polygon& polygon : list.polygons()) {
        PaintPolygon(list.OutlineOf(polygon), polygon.fill, target);
    }
}

void PaintInSoftware(const DrawList& list, int width, int height, Pixmap& frame) {
    frame.width = width;
    frame.height = height;
    frame.pixels.assign(static_cast<std::size_t>(width) * height, PackPixel(0, 0, 0, 255));
    PaintInSoftware(list, frame);
}

}  // namespace ember
