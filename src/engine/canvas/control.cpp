/*
 * Combines a control's own switch with the canvas groups above it, and redraws when that switch
 * changes.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/template_node.h"

namespace ember {

void Control::set_interactable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) Redraw();
}

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group there counts too.
    for (const Object* above = &object(); above; above = above->parent()) {
        const auto* group = above->Get<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable_;
}

double Control::TouchReach() const {
    constexpr double kLeastTarget = 96;
    const Vec2 size = RectOf(*this).size();
    // A control of 60 by 200 lacks 36 on its shorter side and reaches out 18.
    return std::max(kLeastTarget - std::min(size.x, size.y), 0.0) / 2;
}

void Control::OnLoad(const TemplateNode& node) {
    interactable_ = node.Flag("interactable", interactable_);
    Redraw();
}

}  // namespace ember
