#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace ember {

// Finds the sprites that the code names at run time. Each gives none for a name that its atlas lacks.
struct AtlasAssistant {
    static const Sprite* GetIcon(std::string_view name);
    static const Sprite* GetThumnail(std::string_view name);
    static const Sprite* GetField(std::string_view name);
};

}  // namespace ember
