#include "engine/render/pixels/software_rasteriser.h"

#include <algorithm>
#include <bit>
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

// Four samples over the four pixels under them.
struct Blender {
    explicit Blender(std::uint32_t tint) : tints(Unpack(Pixels{} + tint)), is_tinted(tint != 0xffffffff) {}

    Pixels operator()(Pixels source, Pixels under) const {
        if (!is_tinted && IsZero(~source >> 24)) return source;
        Split split = Unpack(source);
        if (is_tinted) {
            split = {Scale(split.blue_red, tints.blue_red), Scale(split.green_alpha, tints.green_alpha)};
        }
        return Pack(Over(split, Unpack(under)));
    }

    Split tints;
    bool is_tinted;
};

// Blends the pixels [from, to) over `target`, four at a time; `sample(i)` gives the four that start at i.
template <class Sampler>
[[gnu::always_inline]] inline void BlendRun(std::uint32_t* target, int from, int to, const Blender& blend,
                                            Sampler sample) {
    for (int i = from; i < to; i += kLanes) {
        Pixels source = sample(i);
        if (IsZero(source)) continue;
        source = blend(source, Load(target + i));
        std::memcpy(target + i, &source, sizeof source);
    }
}

// The same for the four pixels from `i`, of which only those in [from, to) are touched.
template <class Sampler>
[[gnu::always_inline]] inline void BlendLanes(std::uint32_t* target, int i, int from, int to,
                                              const Blender& blend, Sampler sample) {
    Pixels source = sample(i);
    if (IsZero(source)) return;
    Pixels under{};
    const int first = std::max(from - i, 0);
    const int end = std::min(to - i, kLanes);
    for (int lane = first; lane < end; ++lane) under[lane] = target[i + lane];
    source = blend(source, under);
    for (int lane = first; lane < end; ++lane) target[i + lane] = source[lane];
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

// Paints the pixels [from, to) of a run of `count` that starts at `target`. Each pixel is sampled as it
// would be if the whole run were painted, so that a part of the picture painted again matches the rest.
[[gnu::flatten]] void PaintRun(const PolygonFill& fill, const Walk& walk, std::uint32_t* target, int count,
                               int from, int to) {
    const Pixmap& texture = fill.texture->pixmap;
    const Blender blend(fill.tint);
    const int whole = count / kLanes * kLanes;
    const auto steps_from = [](int i) { return Pixels{0, 1, 2, 3} + static_cast<std::uint32_t>(i); };
    // Copies, since the compiler must assume that writing a pixel could change the originals.
    const auto sample_at = [texels = texture.Row(0), width = texture.width, walk](Pixels steps) {
        return SampleAt(texels, width, walk, steps);
    };
    const auto anywhere = [=](int i) { return sample_at(steps_from(i)); };
    // The spare lanes of the last few pixels repeat the final sample, so that they read nothing outside.
    const auto last_few = [=](int i) {
        return sample_at(
            __builtin_elementwise_min(steps_from(i), Pixels{} + static_cast<std::uint32_t>(count - 1)));
    };
    const auto paint = [&](auto sample) __attribute__((always_inline)) {
        int i = from / kLanes * kLanes;
        if (i < from) {
            i < whole ? BlendLanes(target, i, from, to, blend, sample)
                      : BlendLanes(target, i, from, to, blend, last_few);
            i += kLanes;
        }
        const int middle = std::max(i, std::min(whole, to / kLanes * kLanes));
        BlendRun(target, i, middle, blend, sample);
        for (i = middle; i < to; i += kLanes) {
            i < whole ? BlendLanes(target, i, from, to, blend, sample)
                      : BlendLanes(target, i, from, to, blend, last_few);
        }
    };

    if (walk.dv == 0 && std::abs(walk.du - kOne) <= 1) {
        // One texel for each pixel: the common case, since sprites are rasterised at screen size.
        const std::uint32_t* top = texture.Row(walk.v >> 16) + (walk.u >> 16);
        const std::uint32_t* bottom = top + texture.width;
        const std::uint32_t across = walk.u >> 8 & 0xff;
        const std::uint32_t down = walk.v >> 8 & 0xff;
        const bool has_room = (walk.u >> 16) + whole <= fill.box.x + fill.box.width;
        if (!has_room) {
            paint(anywhere);
        } else if (across == 0 && down == 0) {
            paint([top](int i) { return Load(top + i); });
        } else if (down == 0) {
            paint([=](int i) {
                const Pixels left = Load(top + i);
                const Pixels right = Load(top + i + 1);
                return IsZero(left ^ right)
                           ? left
                           : Pack(Mix(Unpack(left), Unpack(right), Spread(Pixels{} + across)));
            });
        } else {
            paint([=](int i) {
                return Interpolate({Load(top + i), Load(top + i + 1), Load(bottom + i), Load(bottom + i + 1)},
                                   Pixels{} + across, Pixels{} + down);
            });
        }
    } else if (whole > 0 && IsFlat(texture, walk, count)) {
        paint([flat = anywhere(0)](int) { return flat; });
    } else {
        paint(anywhere);
    }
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

// Paints the part of a polygon that lies in `area`.
void PaintPolygon(std::span<const PixelPoint> outline, const PolygonFill& fill, Pixmap& target,
                  const PixelBox& area) {
    const auto [highest, lowest] = std::ranges::minmax(outline, {}, &PixelPoint::y);
    const int first_y = FirstPixelFrom(highest.y, area.y, area.y + area.height);
    const int end_y = FirstPixelFrom(lowest.y, area.y, area.y + area.height);
    if (first_y == end_y) return;
    // A run is walked whole and then cut, so that every pixel gets the sample that it always has.
    const auto paint = [&](const Walk& walk, int y, int x, int count) {
        const int from = std::max(area.x - x, 0);
        const int to = std::min(area.x + area.width - x, count);
        if (from < to) PaintRun(fill, walk, target.Row(y) + x, count, from, to);
    };
    if (IsUprightBox(outline, fill.map)) {
        const auto [x, count] = RunOf(outline, first_y, target.width);
        if (count <= 0) return;
        Walk walk = WalkAlong(fill, x, first_y, count);
        for (int y = first_y; y < end_y; ++y) {
            walk.v = FixedPosition(fill.map({0, y + 0.5}).y, fill.box.y, fill.box.height);
            paint(walk, y, x, count);
        }
        return;
    }
    for (int y = first_y; y < end_y; ++y) {
        const auto [x, count] = RunOf(outline, y, target.width);
        if (count > 0) paint(WalkAlong(fill, x, y, count), y, x, count);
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
            PaintPolygon(list.OutlineOf(polygon), polygon.fill, target,
                         {0, band * kBandHeight, target.width, bottom - band * kBandHeight});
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

namespace ember {
namespace {

constexpr std::uint64_t kEmptyTile = 0x6a09e667f3bcc908;

std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
    digest = (digest ^ value) * 0x9e3779b97f4a7c15;
    return digest ^ digest >> 31;
}

std::uint64_t Mix(std::uint64_t digest, double value) {
    return Mix(digest, std::bit_cast<std::uint64_t>(value));
}

// Everything that decides the pixels of a polygon. A texture's id is never reused, and the pixels of a
// picture on it do not change while it is there.
std::uint64_t DigestOf(const DrawList& list, const DrawList::Polygon& polygon) {
    const PolygonFill& fill = polygon.fill;
    std::uint64_t digest = Mix(kEmptyTile, fill.texture->id);
    digest = Mix(digest, static_cast<std::uint64_t>(static_cast<std::uint32_t>(fill.box.x)) << 32 |
                             static_cast<std::uint32_t>(fill.box.y));
    digest = Mix(digest, static_cast<std::uint64_t>(static_cast<std::uint32_t>(fill.box.width)) << 32 |
                             static_cast<std::uint32_t>(fill.box.height));
    for (const double value : {fill.map.origin.x, fill.map.origin.y, fill.map.per_x.x, fill.map.per_x.y,
                               fill.map.per_y.x, fill.map.per_y.y})
        digest = Mix(digest, value);
    digest = Mix(digest, std::uint64_t{fill.tint});
    for (const PixelPoint& point : list.OutlineOf(polygon)) digest = Mix(Mix(digest, point.x), point.y);
    return digest;
}

}  // namespace

std::size_t PaintedFrame::OpaqueKeyHash::operator()(const OpaqueKey& key) const {
    std::uint64_t digest = Mix(kEmptyTile, key.texture);
    for (const int value : {key.x, key.y, key.width, key.height})
        digest = Mix(digest, static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)));
    return digest;
}

std::span<const PixelBox> PaintedFrame::Paint(const DrawList& list, int width, int height) {
    if (width != pixels_.width || height != pixels_.height) {
        pixels_ = Pixmap(width, height, PackPixel(0, 0, 0, 255));
        columns_ = (width + kTileSide - 1) / kTileSide;
        rows_ = (height + kTileSide - 1) / kTileSide;
        Forget();
    }
    // The masks of pictures that have not been drawn for a while are let go.
    constexpr int kFramesToKeepAMask = 120;
    if (++frames_ % kFramesToKeepAMask == 0) {
        std::erase_if(masks_, [this](const auto& pair) {
            return pair.second.last_used < frames_ - kFramesToKeepAMask;
        });
    }
    FindChanges(list);
    PaintChanges(list);
    return changed_;
}

const PaintedFrame::OpaqueMask& PaintedFrame::MaskOf(const Texture& texture) {
    OpaqueMask& mask = masks_[texture.id];
    mask.last_used = frames_;
    if (!mask.bits.empty()) return mask;
    const Pixmap& pixmap = texture.pixmap;
    mask.words_per_row = (pixmap.width + 63) / 64;
    mask.bits.assign(static_cast<std::size_t>(mask.words_per_row) * pixmap.height, 0);
    for (int y = 0; y < pixmap.height; ++y) {
        const std::uint32_t* row = pixmap.Row(y);
        std::uint64_t* bits = &mask.bits[static_cast<std::size_t>(y) * mask.words_per_row];
        for (int x = 0; x < pixmap.width; ++x) {
            if (row[x] >> 24 == 255) bits[x / 64] |= std::uint64_t{1} << x % 64;
        }
    }
    return mask;
}

bool PaintedFrame::IsOpaque(const Texture& texture, const PixelBox& texels) {
    if (texture.holds_one_picture) {
        const OpaqueMask& mask = MaskOf(texture);
        const int first_word = texels.x / 64;
        const int last_word = (texels.x + texels.width - 1) / 64;
        for (int y = texels.y; y < texels.y + texels.height; ++y) {
            const std::uint64_t* bits = &mask.bits[static_cast<std::size_t>(y) * mask.words_per_row];
            for (int word = first_word; word <= last_word; ++word) {
                std::uint64_t wanted = ~std::uint64_t{0};
                if (word == first_word) wanted &= wanted << texels.x % 64;
                if (word == last_word)
                    wanted &= ~std::uint64_t{0} >> (63 - (texels.x + texels.width - 1) % 64);
                if ((bits[word] & wanted) != wanted) return false;
            }
        }
        return true;
    }
    const OpaqueKey key{texture.id, texels.x, texels.y, texels.width, texels.height};
    if (const auto known = opaque_.find(key); known != opaque_.end()) return known->second;
    // Pictures come and go: the answers for those that went are forgotten now and then.
    if (opaque_.size() > 4096) opaque_.clear();
    bool is_opaque = true;
    for (int y = texels.y; is_opaque && y < texels.y + texels.height; ++y) {
        const std::uint32_t* row = texture.pixmap.Row(y) + texels.x;
        is_opaque =
            std::all_of(row, row + texels.width, [](std::uint32_t texel) { return texel >> 24 == 255; });
    }
    return opaque_[key] = is_opaque;
}

PixelBox PaintedFrame::SolidBoxOf(std::span<const PixelPoint> outline, const PolygonFill& fill) const {
    if (AlphaOf(fill.tint) != 255 || !IsUprightBox(outline, fill.map)) return {};
    const auto [left, right] = std::ranges::minmax(outline, {}, &PixelPoint::x);
    const auto [top, bottom] = std::ranges::minmax(outline, {}, &PixelPoint::y);
    const int first_x = FirstPixelFrom(left.x, 0, pixels_.width);
    const int end_x = FirstPixelFrom(right.x, 0, pixels_.width);
    const int first_y = FirstPixelFrom(top.y, 0, pixels_.height);
    const int end_y = FirstPixelFrom(bottom.y, 0, pixels_.height);
    // Only what hides a whole tile is of use, and most polygons are far smaller.
    const auto covers_a_tile = [](int first, int end, int length) {
        const int tile = (first + kTileSide - 1) / kTileSide * kTileSide;
        return tile + kTileSide <= end || (tile < end && end == length);
    };
    if (!covers_a_tile(first_x, end_x, pixels_.width) || !covers_a_tile(first_y, end_y, pixels_.height))
        return {};
    return {first_x, first_y, end_x - first_x, end_y - first_y};
}

bool PaintedFrame::IsOpaqueOver(const PolygonFill& fill, const PixelBox& pixels) {
    // The texels that the pixels' samples may touch, with a texel to spare for the rounding of the walk,
    // and never beyond the edges that repeat around the picture.
    const auto texels = [](double from, double to, int start, int length) {
        const auto [low, high] = std::minmax(from, to);
        const int first = std::max(start - 1, static_cast<int>(std::floor(low - 0.5)) - 1);
        const int last = std::min(start + length, static_cast<int>(std::floor(high - 0.5)) + 2);
        return std::pair(first, last + 1);
    };
    const auto [u_first, u_end] =
        texels(fill.map({pixels.x + 0.5, 0}).x, fill.map({pixels.x + pixels.width - 0.5, 0}).x, fill.box.x,
               fill.box.width);
    const auto [v_first, v_end] =
        texels(fill.map({0, pixels.y + 0.5}).y, fill.map({0, pixels.y + pixels.height - 0.5}).y, fill.box.y,
               fill.box.height);
    if (u_first >= u_end || v_first >= v_end) return false;
    return IsOpaque(*fill.texture, {u_first, v_first, u_end - u_first, v_end - v_first});
}

void PaintedFrame::FindChanges(const DrawList& list) {
    const std::size_t tile_count = static_cast<std::size_t>(columns_) * rows_;
    next_tiles_.assign(tile_count, kEmptyTile);
    first_shown_.assign(tile_count, 0);
    reaches_.clear();
    for (std::size_t index = 0; index < list.polygons().size(); ++index) {
        const DrawList::Polygon& polygon = list.polygons()[index];
        const std::span<const PixelPoint> outline = list.OutlineOf(polygon);
        double left = pixels_.width, top = pixels_.height, right = 0, bottom = 0;
        for (const PixelPoint& point : outline) {
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
        }
        // A pixel is painted when its centre is covered, so this holds every pixel that can be.
        const auto pixel = [](double edge, int most) {
            return static_cast<int>(std::clamp<double>(edge, 0, most));
        };
        const Reach reach{pixel(std::floor(left), pixels_.width), pixel(std::floor(top), pixels_.height),
                          pixel(std::ceil(right), pixels_.width), pixel(std::ceil(bottom), pixels_.height)};
        reaches_.push_back(reach);
        if (reach.left >= reach.right || reach.top >= reach.bottom) continue;

        // What lies under a tile that a polygon paints whole and opaque does not show there. A picture with
        // clear parts, such as a panel's rounded corners or a landscape's sky, still hides the tiles that
        // its opaque parts cover.
        const PixelBox solid = SolidBoxOf(outline, polygon.fill);
        const auto hides = [&](int column, int row) {
            if (solid.width == 0) return false;
            const int x = column * kTileSide;
            const int y = row * kTileSide;
            const PixelBox tile{x, y, std::min(pixels_.width, x + kTileSide) - x,
                                std::min(pixels_.height, y + kTileSide) - y};
            return solid.x <= tile.x && solid.y <= tile.y && solid.x + solid.width >= tile.x + tile.width &&
                   solid.y + solid.height >= tile.y + tile.height && IsOpaqueOver(polygon.fill, tile);
        };
        const std::uint64_t digest = DigestOf(list, polygon);
        for (int row = reach.top / kTileSide; row <= (reach.bottom - 1) / kTileSide; ++row) {
            const std::size_t first = static_cast<std::size_t>(row) * columns_;
            for (int column = reach.left / kTileSide; column <= (reach.right - 1) / kTileSide; ++column) {
                std::uint64_t& tile = next_tiles_[first + column];
                if (hides(column, row)) {
                    tile = Mix(kEmptyTile, digest);
                    first_shown_[first + column] = index;
                } else {
                    tile = Mix(tile, digest);
                }
            }
        }
    }

    const bool knows_nothing = tiles_.size() != next_tiles_.size();
    changed_.clear();
    bands_.clear();
    for (int row = 0; row < rows_; ++row) {
        const std::size_t first = changed_.size();
        const int top = row * kTileSide;
        const int height = std::min(kTileSide, pixels_.height - top);
        for (int column = 0; column < columns_; ++column) {
            const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
            if (!knows_nothing && tiles_[tile] == next_tiles_[tile]) continue;
            const int left = column * kTileSide;
            const int right = std::min(pixels_.width, left + kTileSide);
            // Neighbouring tiles that show the same polygons from the same one on make one box. Where one
            // of them is covered, as by a page, the other's fight is not painted under the cover.
            if (changed_.size() > first && changed_.back().x + changed_.back().width == left &&
                first_polygons_.back() == first_shown_[tile]) {
                changed_.back().width = right - changed_.back().x;
            } else {
                changed_.push_back({left, top, right - left, height});
                first_polygons_.resize(changed_.size());
                first_polygons_.back() = first_shown_[tile];
            }
        }
        if (changed_.size() > first) bands_.push_back(first);
    }
    bands_.push_back(changed_.size());
    std::swap(tiles_, next_tiles_);
}

void PaintedFrame::PaintChanges(const DrawList& list) {
    // A thread costs more processor time than it saves until much of a large picture is painted again; what
    // changes in most frames is painted in good time on one.
    constexpr int kPixelsForEachThread = 400'000;
    std::size_t area = 0;
    for (const PixelBox& box : changed_) area += static_cast<std::size_t>(box.width) * box.height;
    ForEachInParallel(static_cast<int>(bands_.size()) - 1, static_cast<int>(area / kPixelsForEachThread),
                      [&](int band) {
                          for (std::size_t i = bands_[band]; i < bands_[band + 1]; ++i) PaintBox(list, i);
                      });
}

void PaintedFrame::PaintBox(const DrawList& list, std::size_t index) {
    const PixelBox& box = changed_[index];
    for (int y = box.y; y < box.y + box.height; ++y)
        std::fill_n(pixels_.Row(y) + box.x, box.width, PackPixel(0, 0, 0, 255));
    for (std::size_t i = first_polygons_[index]; i < list.polygons().size(); ++i) {
        const Reach& reach = reaches_[i];
        if (reach.bottom > box.y && reach.top < box.y + box.height && reach.right > box.x &&
            reach.left < box.x + box.width) {
            const DrawList::Polygon& polygon = list.polygons()[i];
            PaintPolygon(list.OutlineOf(polygon), polygon.fill, pixels_, box);
        }
    }
}

}  // namespace ember
