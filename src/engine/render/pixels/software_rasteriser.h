#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/pixels/draw_list.h"

namespace ember {

// Paints a draw list over `target` on the processor, with the same smooth sampling and blending as
// a graphics card. SDL's own software triangles are unfiltered and too slow for 60 frames a second.
void PaintInSoftware(const DrawList& list, Pixmap& target);
// The same on a black picture of the given size. `frame` keeps its memory from call to call.
void PaintInSoftware(const DrawList& list, int width, int height, Pixmap& frame);

// A picture that one draw list after another is painted on, each only where it differs from the last. The
// picture is cut into tiles, and a tile is painted again when the polygons that reach it, in their order,
// are not those that reached it before. The pixels are those that PaintInSoftware gives on black.
class PaintedFrame {
public:
    static constexpr int kTileSide = 32;

    // Brings the picture up to `list`, and gives the boxes that changed: none when it already showed it.
    std::span<const PixelBox> Paint(const DrawList& list, int width, int height);
    const Pixmap& pixels() const { return pixels_; }
    // The next Paint paints everything, as for a window whose pixels were lost.
    void Forget() { tiles_.clear(); }

private:
    // The pixels that a polygon may touch.
    struct Reach {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    struct OpaqueKey {
        std::uint64_t texture = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const OpaqueKey&) const = default;
    };
    struct OpaqueKeyHash {
        std::size_t operator()(const OpaqueKey& key) const;
    };

    // Which texels of a large picture are opaque, a bit for each; each row starts a word.
    struct OpaqueMask {
        std::vector<std::uint64_t> bits;
        int words_per_row = 0;
        std::int64_t last_used = 0;
    };

    void FindChanges(const DrawList& list);
    // The pixels that a polygon paints whole with an opaque tint, when they hold at least a whole tile.
    PixelBox SolidBoxOf(std::span<const PixelPoint> outline, const PolygonFill& fill) const;
    // Whether all that a polygon paints over `pixels`, which lie in its solid box, is opaque.
    bool IsOpaqueOver(const PolygonFill& fill, const PixelBox& pixels);
    bool IsOpaque(const Texture& texture, const PixelBox& texels);
    const OpaqueMask& MaskOf(const Texture& texture);
    void PaintChanges(const DrawList& list);
    void PaintBox(const DrawList& list, std::size_t index);

    Pixmap pixels_;
    int columns_ = 0;
    int rows_ = 0;
    // For each tile, what reached it: a digest of the polygons, in order.
    std::vector<std::uint64_t> tiles_;
    std::vector<std::uint64_t> next_tiles_;
    std::vector<Reach> reaches_;
    // For each tile, the first polygon that shows in it.
    std::vector<std::size_t> first_shown_;
    // The boxes to paint again, a row of tiles at a time, top row first, and the first polygon of each.
    std::vector<PixelBox> changed_;
    std::vector<std::size_t> first_polygons_;
    // Where each row of tiles begins in `changed_`, and its end.
    std::vector<std::size_t> bands_;
    // For the pages of the atlas, which gain pictures as they go, the answers for boxes of texels. A large
    // picture that glides asks about other texels in every frame, and has a mask made once.
    std::unordered_map<OpaqueKey, bool, OpaqueKeyHash> opaque_;
    std::unordered_map<std::uint64_t, OpaqueMask> masks_;
    std::int64_t frames_ = 0;
};

}  // namespace ember
