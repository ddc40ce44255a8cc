/*
 * Draws a DrawList through an accelerated SDL renderer. Present gathers neighbouring polygons that
 * share a texture into one batch, and Flush uploads that texture's changed rows and draws the
 * batch. Copies on the card are kept by texture id and dropped after a spell without use or on a
 * device reset. The factory at the end returns null when acceleration is missing, emulated without
 * being asked for, or unable to blend as needed.
 */
#include <SDL.h>

#include <unordered_map>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/pixels/sdl_handle.h"
#include "engine/window/presenter.h"

namespace ember {
namespace {

constexpr int kFramesToKeepTextures = 120;

SDL_BlendMode PremultipliedBlend() {
    // The source colour already contains its alpha, hence the factor one. Half-transparent red
    // (128, 0, 0, 128) over white gives 128 + 127 = 255 for red and 0 + 127 for green and blue.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Asked first, because merely loading the emulator takes long and much memory.
bool HasGraphicsDevice() {
    // With an error code, exists() returns false on a failure instead of throwing.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

bool IsEmulated() {
    constexpr unsigned kGlRenderer = 0x1f01;
    // This needs the renderer's GL context, so it is asked after the renderer is made. If the
    // function cannot be found, the answer is "not emulated".
    const auto get_string = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = get_string ? get_string(kGlRenderer) : nullptr;
    return name && (Contains(name, "llvmpipe") || Contains(name, "softpipe") || Contains(name, "Software"));
}

class GraphicsCardPresenter : public Presenter {
public:
    explicit GraphicsCardPresenter(SdlHandle<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    void Present(const DrawList& list) override {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        Texture* batch_texture = nullptr;
        for (const DrawList::Polygon& polygon : list.polygons()) {
            // Only neighbours are joined, which keeps the drawing order: textures A, A, B, A make
            // three batches. The first call passes null and does nothing. Every polygon needs a
            // texture, since Append reads its pixmap.
            if (polygon.fill.texture != batch_texture) Flush(batch_texture);
            batch_texture = polygon.fill.texture;
            Append(list.OutlineOf(polygon), polygon.fill);
        }
        // The loop flushes only on a change of texture, so the last batch is still waiting here.
        Flush(batch_texture);
        SDL_RenderPresent(renderer_.get());
        ++frame_;
        // A texture last drawn in frame 10 goes at the end of frame 130, when frame_ has become
        // 131 and the difference is 121.
        std::erase_if(copies_, [this](const auto& pair) {
            return frame_ - pair.second.last_used > kFramesToKeepTextures;
        });
    }

    // With no entry left, the next Upload creates each texture anew and sends all its rows.
    void OnDeviceReset() override { copies_.clear(); }

private:
    struct Copy {
        SdlHandle<SDL_Texture> texture;
        std::int64_t last_used = 0;
    };

    void Append(std::span<const PixelPoint> outline, const PolygonFill& fill) {
        const Pixmap& pixmap = fill.texture->pixmap;
        const SDL_Color tint{static_cast<Uint8>(RedOf(fill.tint)), static_cast<Uint8>(GreenOf(fill.tint)),
                             static_cast<Uint8>(BlueOf(fill.tint)), static_cast<Uint8>(AlphaOf(fill.tint))};
        // Indices count from the start of the batch, so this polygon's begin after the vertices
        // already there.
        const int first = static_cast<int>(vertices_.size());
        for (const PixelPoint& point : outline) {
            const PixelPoint texel = fill.map(point);
            // SDL wants texture coordinates from 0 to 1, so the texel position is divided by the
            // pixmap's size.
            vertices_.push_back(
                {{static_cast<float>(point.x), static_cast<float>(point.y)},
                 tint,
                 {static_cast<float>(texel.x / pixmap.width), static_cast<float>(texel.y / pixmap.height)}});
        }
        // A fan around the first point, which suits convex outlines. With first = 10, four points
        // give (10, 11, 12) and (10, 12, 13); fewer than three give no triangle.
        for (int i = 2; i < std::ssize(outline); ++i)
            indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }

    void Flush(Texture* texture) {
        if (!texture) return;
        if (SDL_Texture* copy = Upload(*texture)) {
            SDL_RenderGeometry(renderer_.get(), copy, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        }
        // Cleared even if there was no texture to draw with, or these polygons would turn up in
        // the next batch.
        vertices_.clear();
        indices_.clear();
    }

    SDL_Texture* Upload(Texture& texture) {
        const Pixmap& pixmap = texture.pixmap;
        // changed_bottom is exclusive: top 16 and bottom 48 mean 32 rows from row 16, at full
        // width.
        SDL_Rect changed{0, texture.changed_top, pixmap.width, texture.changed_bottom - texture.changed_top};
        const auto [place, is_new] = copies_.try_emplace(texture.id);
        Copy& copy = place->second;
        copy.last_used = frame_;
        if (is_new) {
            copy.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STATIC, pixmap.width, pixmap.height));
            // The entry stays with a null texture, so the warning is not repeated while the entry
            // lasts, and Flush skips the drawing.
            if (!copy.texture) LogWarning("The graphics card refused a texture: {}", SDL_GetError());
            SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
            SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
            // A new copy has no contents yet, so the whole pixmap is sent whatever the changed
            // range says.
            changed = {0, 0, pixmap.width, pixmap.height};
        }
        if (changed.h > 0)
            SDL_UpdateTexture(copy.texture.get(), &changed, pixmap.Row(changed.y), pixmap.width * 4);
        // Marks the rows as sent, so an unchanged texture costs no upload next time.
        texture.changed_top = texture.changed_bottom = 0;
        return copy.texture.get();
    }

    // Must be declared before copies_: members are destroyed in reverse order, and SDL textures
    // have to go before their renderer.
    SdlHandle<SDL_Renderer> renderer_;
    std::unordered_map<std::uint64_t, Copy> copies_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::int64_t frame_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> MakeGraphicsCardPresenter(SDL_Window* window) {
    // SDL_RENDER_DRIVER in the environment settles the choice: "software", or a driver such as "opengl".
    const char* wanted = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The device check applies only when no driver was named; a named one other than "software" is
    // tried regardless.
    if (wanted ? std::string_view(wanted) == "software" : !HasGraphicsDevice()) return nullptr;
    SdlHandle<SDL_Renderer> renderer(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the mode doubles as a test, since SDL reports an error if the driver does not
    // support this custom blending.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) return nullptr;
    if (!wanted && IsEmulated()) return nullptr;
    return std::make_unique<GraphicsCardPresenter>(std::move(renderer));
}

}  // namespace ember
