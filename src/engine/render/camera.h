#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace ember {

// Shows one layer of the scene, centred on its own object's position. In templates:
// <camera shows="ui" half-height="960" keeps-width="true" depth="1"/>.
class Camera : public Component {
public:
    // The active cameras, in the order in which they draw.
    static std::vector<Camera*> All();
    // The first of those that shows `layer`, or none.
    static Camera* Of(Layer layer);

    // The part of the screen that it draws on, in pixels.
    Rect PixelRect() const;
    // The part of the world that it sees.
    Rect WorldRect() const;
    double PixelsPerUnit() const;
    Affine WorldToScreenTransform() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenTransform() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenTransform().Inverse() * screen; }

    Layer shows = Layer::world;
    // Higher ones draw later, over the others.
    int depth = 0;
    // Half the visible height, in world units.
    double orthographic_size = 6.4;
    // On a screen taller than 9:16, sees more above and below instead of less at the sides.
    bool keeps_width = false;
    // In fractions of the screen. The side bars of a wide screen are left out in any case.
    Rect viewport{{0, 0}, {1, 1}};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
