#pragma once

#include "engine/render/sorting.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/scene/geometry.h"

namespace ember {

class Painter;

// A component that shows something. The camera of its object's layer draws it, with the object's
// transform, pose and inherited opacity. Include "engine/render/painter.h" to implement one.
class Drawable : public Component {
public:
    // Paints in the object's own units. It is called only in frames that are drawn.
    virtual void Draw(const Painter& painter) = 0;

    Color color;
    Sorting sorting;
    // Hides this alone; the object and its children stay.
    bool drawn = true;

private:
    friend class Renderer;

    // What the renderer remembers, to tell a settled scale from one that is being animated.
    double last_scale_ = 0;
    double resolution_ = 0;
    int steady_frames_ = 0;
};

// Hides what its object's children draw outside a rectangle. It costs no draw call.
class Clipper : public Component {
public:
    // In the object's own units. A rotated one clips to the upright box around it.
    virtual Rect ClipRect() const = 0;
};

}  // namespace ember
