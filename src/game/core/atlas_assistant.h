#pragma once

#include <string_view>

#include "engine/render/sprite_library.h"

namespace ember {

// Finds the sprites that the code names at run time; none for an unknown name. Names are unique in the game,
// so the three differ only in what they tell the reader.
struct AtlasAssistant {
    static const Sprite* GetIcon(std::string_view name) { return SpriteLibrary::main().Find(name); }
    static const Sprite* GetThumbnail(std::string_view name) { return GetIcon(name); }
    static const Sprite* GetField(std::string_view name) { return GetIcon(name); }
};

}  // namespace ember
