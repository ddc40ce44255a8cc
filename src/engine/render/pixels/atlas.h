#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/pixels/pixmap.h"

namespace ember {

// Pixels that polygons are drawn from: a shared page of an atlas, or one large picture.
struct Texture {
    Texture(int width, int height, bool holds_one_picture = false);

    // Never reused, so that a graphics card's copy can be found by it.
    const std::uint64_t id;
    // A large picture of its own, whose pixels never change once it has been made; a page gains pictures.
    const bool holds_one_picture;
    Pixmap pixmap;
    // The rows [changed_top, changed_bottom) were written since the graphics card last took them.
    int changed_top = 0;
    int changed_bottom = 0;
};

// Where a picture lies. One more pixel on each side repeats its edge, for smooth sampling. An empty
// picture has no texture.
struct AtlasRegion {
    Texture* texture = nullptr;
    PixelBox box;
    // Left to whoever made the picture: a glyph keeps its offset from the pen here.
    int offset_x = 0;
    int offset_y = 0;
};

// Names one rendition of a sprite or a glyph.
struct AtlasKey {
    enum class Kind { kWhite, kSprite, kGlyph };

    Kind kind = Kind::kWhite;
    std::uint64_t source = 0;
    std::uint64_t size = 0;
    std::uint64_t look = 0;

    bool operator==(const AtlasKey&) const = default;
};

// The cache of everything that has been turned into pixels. Small pictures of every kind share
// pages, so that most of a frame is one draw call; what has not been drawn lately is dropped.
class Atlas {
public:
    explicit Atlas(int page_size = 2048) : page_size_(page_size) {}

    // Regions stay valid until the next BeginFrame.
    const AtlasRegion* Find(const AtlasKey& key);
    AtlasRegion& Add(const AtlasKey& key, const Pixmap& picture);
    // Makes room now and leaves the pixels to FinishFrame. `make` must be safe on any thread.
    AtlasRegion& AddLater(const AtlasKey& key, int width, int height, std::function<Pixmap()> make);
    const AtlasRegion& White();

    // Gives back the memory of stale pictures, which may move the others.
    void BeginFrame();
    // Makes the pictures that were put off, on all processor cores: a new page brings many at once.
    void FinishFrame();

    std::size_t page_count() const { return pages_.size(); }
    std::size_t bytes() const;

private:
    struct KeyHash {
        std::size_t operator()(const AtlasKey& key) const;
    };
    struct Entry {
        AtlasRegion region;
        std::unique_ptr<Texture> own_texture;
        std::int64_t last_used = 0;
    };
    struct Shelf {
        Texture* page = nullptr;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    struct Job {
        AtlasRegion region;
        std::function<Pixmap()> make;
        Pixmap result;
    };

    void Place(Entry& entry, int picture_width, int picture_height);
    Shelf& FindShelf(int width, int height);
    void Repack();
    void DropStaleLargePictures();

    int page_size_;
    std::unordered_map<AtlasKey, Entry, KeyHash> entries_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Shelf> shelves_;
    std::vector<Job> jobs_;
    int next_shelf_y_ = 0;
    std::size_t page_allowance_ = 1;
    std::size_t large_bytes_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace ember
