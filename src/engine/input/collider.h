#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ember {

// A box of the world that can be tapped: <collider size="2 1.5" centre="0 0.5"/> inside an object.
class Collider : public Component {
public:
    // The active colliders under a point of the world.
    static std::vector<Collider*> AllAt(Vec2 world);

    bool Contains(Vec2 world) const;

    // In the object's own units.
    Rect box;
};

}  // namespace ember
