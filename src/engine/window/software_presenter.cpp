#include <SDL.h>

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

    void Present(const DrawList& list) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        PaintInSoftware(list, surface->w, surface->h, frame_);
        SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_XRGB8888, frame_.pixels.data(),
                          surface->w * 4, surface->format->format, surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(window_);
    }

private:
    SDL_Window* window_;
    Pixmap frame_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace ember
