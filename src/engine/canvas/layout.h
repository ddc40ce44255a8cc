// Automatic layout. Anchors take effect at once; groups and fitted rectangles are queued when something that
// they depend on changes, and arranged once before the frame is drawn.
#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"

namespace ember {

// Arranges whatever is queued. The engine calls it every frame; call it yourself to read sizes at once.
void UpdateLayouts();

// Mixed into a component whose content asks for room: a text, a group.
class LayoutContent {
public:
    virtual double PreferredWidth() const = 0;
    virtual double PreferredHeight(double width) const = 0;
    // Whether a group gives it just that room, unless told otherwise.
    virtual bool HugsContent() const { return false; }
    virtual void Arrange() {}

protected:
    ~LayoutContent() = default;
};

// The children that take room: those that have a rectangle, are shown and do not float.
std::vector<RectTransform*> ArrangedChildren(const Object& parent);

// The room that a rectangle asks for: its own size on an axis where it has one, else its content's.
double WantedWidth(const RectTransform& rect);
double WantedHeight(const RectTransform& rect, double width);

class LayoutQueue {
public:
    static void Add(RectTransform& rect);
    // What is inside `rect` may need another amount of room.
    static void ContentChanged(RectTransform& rect);
    // `rect` itself asks for another amount of room.
    static void SizeChanged(RectTransform& rect);
    static void Run();
};

}  // namespace ember
