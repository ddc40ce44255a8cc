#pragma once

#include <memory>

#include "engine/render/pixels/draw_list.h"

struct SDL_Window;

namespace ember {

// Puts finished frames into a window.
class Presenter {
public:
    virtual ~Presenter() = default;

    // Shows `list` on black.
    virtual void Present(const DrawList& list) = 0;
    // The graphics card has forgotten its textures.
    virtual void OnDeviceReset() {}
    // The window's pixels were lost, as when it was covered, and the next frame must be shown whole.
    virtual void OnExposed() {}
};

// Null without a graphics card: one that is emulated on the processor is slower than our own painting.
std::unique_ptr<Presenter> MakeGraphicsCardPresenter(SDL_Window* window);
std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window* window);

}  // namespace ember
