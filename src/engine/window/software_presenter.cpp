#include <SDL.h>

#include <vector>

#include "engine/render/pixels/software_rasteriser.h"
#include "engine/window/presenter.h"

namespace ember {
namespace {

class SoftwarePresenter : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window* window) : window_(window) {
        // Otherwise SDL would send the finished picture through the emulated graphics card after all.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }

    // Only what changed is painted, converted and sent to the window, which keeps the rest. A frame that
    // changed nothing is not sent at all.
    void Present(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        // A new surface, after a change of size, starts empty.
        if (surface != surface_) frame_.Forget();
        surface_ = surface;
        const std::span<const PixelBox> changed = frame_.Paint(list, surface->w, surface->h);
        if (changed.empty()) return;
        const Pixmap& pixels = frame_.pixels();
        const int bytes_per_pixel = surface->format->BytesPerPixel;
        rects_.clear();
        for (const PixelBox& box : changed) {
            SDL_ConvertPixels(
                box.width, box.height, SDL_PIXELFORMAT_XRGB8888, pixels.Row(box.y) + box.x, pixels.width * 4,
                surface->format->format,
                static_cast<Uint8*>(surface->pixels) + box.y * surface->pitch + box.x * bytes_per_pixel,
                surface->pitch);
            rects_.push_back({box.x, box.y, box.width, box.height});
        }
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

    void OnExposed() override { frame_.Forget(); }

private:
    SDL_Window* window_;
    SDL_Surface* surface_ = nullptr;
    PaintedFrame frame_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace ember
