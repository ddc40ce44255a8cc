#pragma once

#include <limits>
#include <optional>

#include "base/signal.h"
#include "engine/canvas/axis.h"
#include "engine/scene/object.h"

namespace ember {

// How a rectangle takes part in automatic layout.
struct LayoutRules {
    // Its share of the room that a row or column has left.
    std::optional<double> flex;
    // Kept around it by a group.
    Insets margin;
    // Placed by its own anchors even inside a group.
    bool floating = false;
    // Takes the size of its content, within the limits.
    bool fit_width = false;
    bool fit_height = false;
    Vec2 min_size;
    Vec2 max_size{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};

    bool Fits(Axis axis) const { return axis == Axis::horizontal ? fit_width : fit_height; }
};

// An object's rectangle, tied to its parent's by two anchors (fractions of the parent, from its lower left).
// Where they are apart it stretches with the parent. The object's position is the rectangle's pivot, so
// moving the object moves the rectangle. A new one fills its parent.
class RectTransform : public Component {
public:
    // In the object's own units.
    Rect rect() const { return {-(size_ * pivot_), size_ - size_ * pivot_}; }
    Vec2 size() const { return size_; }
    // As it is drawn.
    Rect WorldRect() const { return object().WorldTransform().Bounds(rect()); }

    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    bool Stretches(Axis axis) const { return Along(anchor_min_, axis) != Along(anchor_max_, axis); }
    // These two keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vec2 min, Vec2 max);
    void set_pivot(Vec2 pivot);
    Vec2 pivot() const { return pivot_; }

    // The pivot, from the anchors.
    Vec2 anchored_position() const { return object().position - reference_; }
    void set_anchored_position(Vec2 position);

    // How much larger it is than the space between its anchors: on an axis that does not stretch, its size.
    Vec2 size_delta() const { return size_delta_; }
    void set_size_delta(Vec2 delta);
    void SetSize(Vec2 size);
    void SetLength(Axis axis, double length);

    // The lower-left corner from the lower-left anchor, and the upper-right corner from the upper-right one.
    Vec2 offset_min() const { return anchored_position() - size_delta_ * pivot_; }
    Vec2 offset_max() const { return offset_min() + size_delta_; }
    void SetOffsets(Vec2 min, Vec2 max);
    void set_offset_min(Vec2 min) { SetOffsets(min, offset_max()); }
    void set_offset_max(Vec2 max) { SetOffsets(offset_min(), max); }
    void StretchToParent();

    const LayoutRules& rules() const { return rules_; }
    void set_rules(const LayoutRules& rules);
    // For groups and lists: puts it on `area` of its parent, whatever its anchors say, until it is
    // re-parented.
    void Place(const Rect& area);
    bool placed() const { return placed_size_.has_value(); }

    RectTransform* parent() const;

    Signal<> resized;

protected:
    void OnParentChanged() override;
    void OnChildrenChanged() override;

private:
    friend class LayoutQueue;
    friend RectTransform& RectOf(Object& object);

    Rect ParentRect() const;
    Vec2 Reference() const;
    void FollowParent();
    void Resize(Vec2 size);

    Vec2 anchor_min_;
    Vec2 anchor_max_{1, 1};
    Vec2 pivot_{0.5, 0.5};
    Vec2 size_delta_;
    LayoutRules rules_;

    Vec2 size_;
    // Where the pivot lies in the parent when the anchored position is zero.
    Vec2 reference_;
    std::optional<Vec2> placed_size_;
    bool queued_ = false;
};

// The object's rectangle; one that fills the parent is added if it has none.
RectTransform& RectOf(Object& object);
inline RectTransform& RectOf(const Component& component) {
    return RectOf(component.object());
}

}  // namespace ember
