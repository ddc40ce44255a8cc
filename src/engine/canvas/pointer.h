#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace ember {

// Positions are in the canvas's world, whose unit is the canvas unit.
struct PointerEvent {
    Vec2 position;
    Vec2 press_position;
    // Since the last drag step; for the wheel, its notches; for an arrow key, its direction.
    Vec2 delta;
    // In pixels, for other cameras.
    Vec2 screen_position;
};

// Mixed into a component to make its object's rectangle take touches. Only the topmost such object under the
// pointer is pressed and clicked. Drags and the wheel go to the first one, from there upwards, that wants
// them.
class PointerHandler {
public:
    virtual bool TakesTouches() const { return true; }
    // How far beyond the rectangle a touch still counts.
    virtual double TouchReach() const { return 0; }

    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when something above takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // The pointer went down on this object or below it. True keeps the press from what lies below.
    virtual bool OnPotentialDrag(const PointerEvent&) { return false; }
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // A drag ended over this object.
    virtual void OnDrop(const PointerEvent&) {}
    // True when it used the wheel.
    virtual bool OnScroll(const PointerEvent&) { return false; }

    // The object pressed last is the selected one, and gets the keys and the text.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected() {}
    virtual void OnKey(Key) {}
    virtual void OnText(const std::string&) {}
    virtual void OnComposition(const std::string&) {}

protected:
    ~PointerHandler() = default;
};

// Swallows the touches on its rectangle: blocks="true".
class TouchBlocker : public Component, public PointerHandler {};

// Switches for everything below an object. Fade it with the object's opacity.
class CanvasGroup : public Component {
public:
    // Off: controls still stop touches, but do not answer them.
    bool interactable = true;
    // Off: touches pass through.
    bool blocks_touches = true;
};

}  // namespace ember
