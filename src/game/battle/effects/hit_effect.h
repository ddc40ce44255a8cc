#pragma once

#include "engine/scene/geometry.h"

namespace ember {

// The spark of a blow, with its caption.
struct HitEffect {
    static void Show(Vec2 point, bool critical);
};

}  // namespace ember
