#pragma once

#include "engine/canvas/axis.h"
#include "engine/canvas/control.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/field.h"

namespace ember {

// A value from 0 to 1, shown by the descendants "fill" and "handle", each within its own parent. As a <gauge>
// it only shows the value, and lets touches through.
class Slider : public Control {
public:
    double value() const { return value_; }
    // Clamps it; not-a-number is 0. Raises `changed` for a real change.
    void set_value(double value);

    bool TakesTouches() const override { return draggable; }
    bool WantsDrag(Vec2) const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool draggable = true;
    Signal<double> changed;
    // The finger lifted, at this value.
    Signal<double> released;

protected:
    void OnLoad(const TemplateNode& node) override;
    void Redraw() override;

    Axis axis_ = Axis::horizontal;
    // The share of its track that the handle covers.
    double handle_share_ = 0;

private:
    double ValueAt(Vec2 world) const;

    OptionalField<RectTransform> fill_{this, "fill"};
    OptionalField<RectTransform> handle_{this, "handle"};
    double value_ = 0;
    // From the value under the finger to the handle's, so that a grabbed handle does not jump.
    double grip_ = 0;
};

// A slider whose handle is as long as the share of the content that is in view.
class Scrollbar : public Slider {
public:
    void SetHandleShare(double share);
    double TouchReach() const override { return 0; }
};

}  // namespace ember
