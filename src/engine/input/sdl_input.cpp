/*
 * Translates SDL events into calls on Input, and Input's wish for text back into SDL's text input
 * mode. FeedInput takes one event at a time and converts window positions to screen positions on
 * the way. SyncTextInput works in the other direction, from the text_area that Input holds.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include "base/numbers.h"
#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace ember {
namespace {

// The window's y points down, the screen's up.
Affine FlipY() {
    // On a screen 1000 high, a window y of 100 becomes 900; the same transform also converts back.
    return Affine::From(Vec2(0, Screen::main().height()), 0, {1, -1});
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::back},    {SDLK_AC_BACK, Key::back},        {SDLK_RETURN, Key::enter},
        {SDLK_KP_ENTER, Key::enter}, {SDLK_BACKSPACE, Key::backspace}, {SDLK_DELETE, Key::erase},
        {SDLK_LEFT, Key::left},      {SDLK_RIGHT, Key::right},         {SDLK_UP, Key::up},
        {SDLK_DOWN, Key::down},      {SDLK_HOME, Key::home},           {SDLK_END, Key::end},
    };
    for (const auto& [known, key] : kKeys) {
        if (known == code) return key;
    }
    // Keys outside the table are ignored by both KeyDown and KeyUp.
    return std::nullopt;
}

bool IsPaste(const SDL_Keysym& key) {
    // Either modifier will do with V, so that Command+V works on a Mac as Ctrl+V does elsewhere.
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI))) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

void Paste() {
    const std::string text = Clipboard::Text();
    // A paste arrives as ordinary typed text; an empty clipboard makes no event.
    if (!text.empty()) Input::main().TextInput(text);
}

}  // namespace

void FeedInput(const SDL_Event& event) {
    Input& input = Input::main();
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.PointerMove(FlipY() * Vec2(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons must not reach Input, which has a single held state and would take
            // their release for the left one's.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            const Vec2 position = FlipY() * Vec2(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONDOWN ? input.PointerDown(position) : input.PointerUp(position);
            break;
        }
        case SDL_MOUSEWHEEL:
            // Not flipped, since SDL already counts up and right as positive.
            input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (IsPaste(event.key.keysym)) Paste();
            // V and Insert are not in KeyOf's table, so a paste does not also send a key.
            if (const auto key = KeyOf(event.key.keysym.sym)) input.KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) input.KeyUp(*key);
            break;
        case SDL_TEXTINPUT:
            input.TextInput(event.text.text);
            break;
        case SDL_TEXTEDITING:
            input.TextEditing(event.edit.text);
            break;
    }
}

void SyncTextInput() {
    const std::optional<Rect>& area = Input::main().text_area;
    // Acts only when SDL and Input disagree, so text input is started or stopped once per change
    // and not every frame.
    if (area.has_value() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // Flipping swaps top and bottom, and Bounds puts them in order again: on a screen 1000 high, y
    // from 100 to 150 becomes 850 to 900, and 850 is the top edge that SDL wants.
    const Rect box = FlipY().Bounds(*area);
    SDL_Rect place{Saturate(box.min.x), Saturate(box.min.y), Saturate(box.width()), Saturate(box.height())};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace ember
