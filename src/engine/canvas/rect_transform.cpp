/*
 * Works out rectangles from the top of the object tree down. FollowParent reads the parent's
 * rectangle and derives the pivot's reference point and the size from it. When the size changes,
 * Resize hands the change on to the children, which do the same. The setters of anchors, pivot and
 * size delta store their input and call FollowParent, then tell LayoutQueue what automatic layout
 * has to look at again.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/layout.h"

namespace ember {

RectTransform& RectOf(Object& object) {
    if (auto* found = object.Get<RectTransform>()) return *found;
    auto& added = object.Add<RectTransform>();
    added.FollowParent();
    return added;
}

RectTransform* RectTransform::parent() const {
    const Object* above = object().parent();
    return above ? above->Get<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
    FollowParent();
    LayoutQueue::ContentChanged(*this);
}

void RectTransform::set_pivot(Vec2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    FollowParent();
    // The children's anchors are measured from this pivot, so they must follow although the size
    // is the same.
    Resize(size_);
    LayoutQueue::ContentChanged(*this);
}

void RectTransform::set_anchored_position(Vec2 position) {
    object().position = reference_ + position;
}

void RectTransform::set_size_delta(Vec2 delta) {
    if (delta == size_delta_) return;
    size_delta_ = delta;
    FollowParent();
    LayoutQueue::SizeChanged(*this);
}

void RectTransform::SetSize(Vec2 size) {
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size of 300 needs a delta of
    // 100.
    set_size_delta(size - ParentRect().size() * (anchor_max_ - anchor_min_));
}

void RectTransform::SetLength(Axis axis, double length) {
    Vec2 delta = size_delta_;
    Along(delta, axis) = length - Along(ParentRect().size() * (anchor_max_ - anchor_min_), axis);
    set_size_delta(delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    set_size_delta(max - min);
    set_anchored_position(min + size_delta_ * pivot_);
}

void RectTransform::StretchToParent() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

void RectTransform::set_rules(const LayoutRules& rules) {
    rules_ = rules;
    LayoutQueue::ContentChanged(*this);
    LayoutQueue::SizeChanged(*this);
}

void RectTransform::Place(const Rect& area) {
    placed_size_ = Vec2(std::max(area.width(), 0.0), std::max(area.height(), 0.0));
    FollowParent();
    object().position = area.min + size_ * pivot_;
}

void RectTransform::OnParentChanged() {
    placed_size_.reset();
    // Taken first, so that FollowParent finds no difference and leaves the object's position as it
    // is.
    reference_ = Reference();
    FollowParent();
}

void RectTransform::OnChildrenChanged() {
    LayoutQueue::ContentChanged(*this);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* above = parent();
    return above ? above->rect() : Rect{};
}

Vec2 RectTransform::Reference() const {
    const Rect area = ParentRect();
    return area.min + area.size() * (anchor_min_ + (anchor_max_ - anchor_min_) * pivot_);
}

void RectTransform::FollowParent() {
    const Vec2 reference = Reference();
    // Moving by the reference's shift keeps the anchored position. A placed rectangle stays where
    // Place put it.
    if (!placed()) object().position += reference - reference_;
    reference_ = reference;
    const Vec2 size = placed_size_.value_or(ParentRect().size() * (anchor_max_ - anchor_min_) + size_delta_);
    if (size != size_) Resize(size);
}

void RectTransform::Resize(Vec2 size) {
    size_ = size;
    // By index, because a listener of a child's may add objects.
    for (size_t i = 0; i < object().children().size(); ++i) {
        if (auto* child = object().children()[i]->Get<RectTransform>()) child->FollowParent();
    }
    LayoutQueue::Add(*this);
    // Raised last, so that listeners find the children already following the new size.
    resized.Raise();
}

}  // namespace ember
