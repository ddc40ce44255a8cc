// Between SDL's events and Input.
#pragma once

union SDL_Event;

namespace ember {

void FeedInput(const SDL_Event& event);

// Once a frame: turns the system's text input on while a field has the focus, and tells it where.
void SyncTextInput();

}  // namespace ember
