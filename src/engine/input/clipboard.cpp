/*
 * Copies and pastes through SDL's clipboard until KeepPrivate switches both directions to a string
 * held in memory.
 */
#include "engine/input/clipboard.h"

#include <SDL.h>

#include <memory>
#include <optional>

#include "base/log.h"

namespace ember {
namespace {

// Having a value is itself the switch: an empty private text still keeps the system's clipboard
// out.
std::optional<std::string>& Private() {
    static std::optional<std::string> text;
    return text;
}

}  // namespace

void Clipboard::Copy(const std::string& text) {
    if (Private()) {
        *Private() = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        LogWarning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

std::string Clipboard::Text() {
    if (Private()) return *Private();
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
}

void Clipboard::KeepPrivate() {
    // A second call keeps what was copied privately before.
    if (!Private()) Private().emplace();
}

}  // namespace ember
