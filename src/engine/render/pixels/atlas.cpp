/*
 * Turns pictures into regions of textures and finds them again by key. Small pictures stand side
 * by side on shelves, the rows that shared pages are divided into, while large ones get a texture
 * of their own. A frame runs from BeginFrame through Find, Add and AddLater to FinishFrame, which
 * fills in the pixels that AddLater put off. FinishFrame has to come before the next BeginFrame,
 * since waiting jobs hold texture pointers that a repack would leave dangling.
 */
#include "engine/render/pixels/atlas.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "engine/render/pixels/parallel.h"

namespace ember {
namespace {

constexpr int kPadding = 1;
// Shelf heights are rounded up to a multiple of this, so pictures of nearly the same height can
// share a shelf.
constexpr int kShelfStep = 8;
constexpr int kMostThreads = 8;
constexpr std::size_t kLargePictureBudget = 32 << 20;

std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next = 1;
    return next++;
}

std::size_t BytesOf(const Texture& texture) {
    return texture.pixmap.pixels.size() * sizeof(std::uint32_t);
}

// Needs a picture of exactly the box's size with at least one pixel. Rows -1 and `height` are
// clamped to the first and last, so the two side writes fill the corners of the border as well.
void WriteWithEdges(const Pixmap& picture, const AtlasRegion& region) {
    Texture& texture = *region.texture;
    const PixelBox& box = region.box;
    for (int y = -kPadding; y < box.height + kPadding; ++y) {
        const std::uint32_t* source = picture.Row(std::clamp(y, 0, box.height - 1));
        std::uint32_t* target = texture.pixmap.Row(box.y + y) + box.x;
        std::copy_n(source, box.width, target);
        target[-1] = source[0];
        target[box.width] = source[box.width - 1];
    }
    // Equal bounds mean that no rows are waiting, so the old top must not take part in the
    // minimum. A box at y 1 with height 10 marks the rows [0, 12).
    const bool was_clean = texture.changed_top == texture.changed_bottom;
    texture.changed_top = was_clean ? box.y - kPadding : std::min(texture.changed_top, box.y - kPadding);
    texture.changed_bottom = std::max(texture.changed_bottom, box.y + box.height + kPadding);
}

}  // namespace

Texture::Texture(int width, int height, bool holds_one_picture)
    : id(NextTextureId()), holds_one_picture(holds_one_picture), pixmap(width, height) {}

std::size_t Atlas::KeyHash::operator()(const AtlasKey& key) const {
    constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15;
    return ((key.source * kMix + key.size) * kMix + key.look) * kMix + static_cast<std::uint64_t>(key.kind);
}

// A hit also stamps the entry with the current frame, which keeps the next BeginFrame from
// dropping it.
const AtlasRegion* Atlas::Find(const AtlasKey& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.last_used = frame_;
    return &found->second.region;
}

// A known key gets its old region back and `picture` is ignored. An empty picture is entered
// without a texture, so Find still reports it as known.
AtlasRegion& Atlas::Add(const AtlasKey& key, const Pixmap& picture) {
    const auto [place, is_new] = entries_.try_emplace(key);
    Entry& entry = place->second;
    entry.last_used = frame_;
    if (is_new && !picture.empty()) {
        Place(entry, picture.width, picture.height);
        WriteWithEdges(picture, entry.region);
    }
    return entry.region;
}

AtlasRegion& Atlas::AddLater(const AtlasKey& key, int width, int height, std::function<Pixmap()> make) {
    const auto [place, is_new] = entries_.try_emplace(key);
    Entry& entry = place->second;
    entry.last_used = frame_;
    if (is_new) {
        Place(entry, width, height);
        // The job works on a copy of the region, so it sees the texture and box but not offsets
        // that the caller sets afterwards.
        jobs_.push_back({entry.region, std::move(make)});
    }
    return entry.region;
}

void Atlas::FinishFrame() {
    if (jobs_.empty()) return;
    // Largest first: a big picture begun last would keep one thread busy while the others had run
    // out of work.
    std::ranges::sort(jobs_, std::greater{},
                      [](const Job& job) { return job.region.box.width * job.region.box.height; });
    // Each call writes only its own job's result. The copying into textures waits for the loop
    // below, on one thread, because pictures on a page share its changed rows.
    ForEachInParallel(static_cast<int>(jobs_.size()), kMostThreads,
                      [this](int i) { jobs_[i].result = jobs_[i].make(); });
    for (const Job& job : jobs_) {
        const PixelBox& box = job.region.box;
        // A picture of another size than was reserved would run over its neighbours, so it is not
        // written.
        if (job.result.width == box.width && job.result.height == box.height)
            WriteWithEdges(job.result, job.region);
    }
    jobs_.clear();
}

const AtlasRegion& Atlas::White() {
    const AtlasRegion* known = Find({});
    return known ? *known : Add({}, Pixmap(2, 2, 0xffffffff));
}

// With pages of 2048, a shared picture may take 131072 pixels with its padding: 360 by 360 takes
// 362 * 362 = 131044 and shares a page, 361 by 361 takes 131769 and gets its own texture.
void Atlas::Place(Entry& entry, int picture_width, int picture_height) {
    const int width = picture_width + 2 * kPadding;
    const int height = picture_height + 2 * kPadding;
    const bool is_large =
        std::max(width, height) > page_size_ || width * height > page_size_ * page_size_ / 32;
    if (is_large) {
        entry.own_texture = std::make_unique<Texture>(width, height, true);
        large_bytes_ += BytesOf(*entry.own_texture);
        entry.region.texture = entry.own_texture.get();
        entry.region.box = {kPadding, kPadding, picture_width, picture_height};
    } else {
        Shelf& shelf = FindShelf(width, height);
        entry.region.texture = shelf.page;
        entry.region.box = {shelf.used + kPadding, shelf.y + kPadding, picture_width, picture_height};
        shelf.used += width;
    }
}

// Picks the lowest shelf that fits, unless it wastes too much height and the page has room for a
// new one. A height of 21 rounds up to 24, so shelves up to 36 are accepted. The reference holds
// only until another shelf is added.
Atlas::Shelf& Atlas::FindShelf(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.used + width <= page_size_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int new_height = std::min(page_size_, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    const bool page_has_room = !pages_.empty() && next_shelf_y_ + new_height <= page_size_;
    if (best && (best->height <= new_height * 3 / 2 || !page_has_room)) return *best;
    // Also taken when there are no pages at all, which is how the shelf position starts again
    // after Repack clears them.
    if (!page_has_room) {
        pages_.push_back(std::make_unique<Texture>(page_size_, page_size_));
        next_shelf_y_ = 0;
    }
    shelves_.push_back({.page = pages_.back().get(), .y = next_shelf_y_, .height = new_height});
    next_shelf_y_ += new_height;
    return shelves_.back();
}

void Atlas::BeginFrame() {
    // Repack sets the allowance anew: 5,000,000 kept pixels on pages of 2048 by 2048 give
    // 7,500,000 / 4,194,304 + 1 = 2 pages.
    if (pages_.size() > page_allowance_) Repack();
    if (large_bytes_ > kLargePictureBudget) DropStaleLargePictures();
    // Counted up last, because both clean-ups take `frame_` to be the frame just drawn.
    ++frame_;
}

// Starts afresh with what the last frame drew and, while half a page is not reached, the next most
// recent pictures. The pixels are copied over, so nothing on screen is rasterised again.
void Atlas::Repack() {
    std::vector<Entry*> kept;
    for (auto& [key, entry] : entries_) {
        if (entry.region.texture && !entry.own_texture) kept.push_back(&entry);
    }
    std::ranges::sort(kept, std::greater{}, &Entry::last_used);
    const std::size_t page_area = static_cast<std::size_t>(page_size_) * page_size_;
    std::size_t area = 0;
    std::size_t count = 0;
    for (Entry* entry : kept) {
        // The order by last use makes the kept entries a prefix of the list, which the resize
        // below relies on.
        if (entry->last_used == frame_ || area < page_area / 2) {
            const PixelBox& box = entry->region.box;
            area += (box.width + 2 * kPadding) * (box.height + 2 * kPadding);
            ++count;
        } else {
            entry->region.texture = nullptr;
        }
    }
    kept.resize(count);
    std::erase_if(entries_, [](const auto& pair) { return !pair.second.region.texture; });

    // The old pages must outlive the loop below, which still reads the pictures from them.
    const auto old_pages = std::move(pages_);
    pages_.clear();
    shelves_.clear();
    std::ranges::sort(kept, std::greater{}, [](const Entry* entry) { return entry->region.box.height; });
    for (Entry* entry : kept) {
        // Copied out first, since Place overwrites the region that tells where the picture was.
        const Pixmap picture = entry->region.texture->pixmap.Cropped(entry->region.box);
        Place(*entry, picture.width, picture.height);
        WriteWithEdges(picture, entry->region);
    }
    // A screen that fills its pages by itself needs room to grow, or every frame would repack.
    page_allowance_ = std::max(pages_.size(), area * 3 / 2 / page_area + 1);
}

// Drops the longest unused first and stops once within the budget. Pictures of the last frame are
// spared, even if they exceed it alone.
void Atlas::DropStaleLargePictures() {
    std::vector<std::pair<std::int64_t, AtlasKey>> stale;
    for (const auto& [key, entry] : entries_) {
        // Keys are copied so that entries can be erased after this loop; erasing here would
        // invalidate its iterator.
        if (entry.own_texture && entry.last_used < frame_) stale.emplace_back(entry.last_used, key);
    }
    std::ranges::sort(stale, {}, [](const auto& pair) { return pair.first; });
    for (const auto& [last_used, key] : stale) {
        if (large_bytes_ <= kLargePictureBudget) break;
        large_bytes_ -= BytesOf(*entries_.at(key).own_texture);
        entries_.erase(key);
    }
}

std::size_t Atlas::bytes() const {
    return large_bytes_ + (pages_.empty() ? 0 : pages_.size() * BytesOf(*pages_.front()));
}

}  // namespace ember
