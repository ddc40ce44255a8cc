/*
 * Lets smart pointers free SDL's objects: the pointer's type selects the overload with the
 * matching SDL call, and an empty handle makes no call.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace ember {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

// Owns one of SDL's objects.
template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

}  // namespace ember
