/*
 * Turns pointer positions into a value from 0 to 1 and shows the value by moving the anchors of
 * the fill and the handle. ValueAt is the inverse of the placing in Redraw, so both must treat
 * handle_share_ alike. Pointer input passes through set_value, which clamps, redraws and then
 * notifies.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/elements.h"

namespace ember {
namespace {

const WidgetElement<Slider> kSlider{"slider"};
const WidgetElement<Scrollbar> kScrollbar{"scrollbar"};

const TemplateElement kGauge{"gauge", [](Object& object, const TemplateNode& node) {
                                 ReadBox(object, node);
                                 object.GetOrAdd<Slider>().draggable = false;
                             }};

void AnchorBetween(RectTransform& rect, Axis axis, double from, double to) {
    Vec2 min = rect.anchor_min();
    Vec2 max = rect.anchor_max();
    Along(min, axis) = from;
    Along(max, axis) = to;
    rect.SetAnchors(min, max);
}

}  // namespace

void Slider::set_value(double value) {
    // Comparing not-a-number gives false, which is how it becomes 0.
    value = value > 0 ? std::min(value, 1.0) : 0;
    if (std::exchange(value_, value) == value) return;
    Redraw();
    changed.Raise(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    const bool on_handle = handle_ && handle_->WorldRect().Contains(event.position);
    // A handle at 0.5 grabbed where the track reads 0.47 gets a grip of 0.03. Beside the handle
    // the grip is 0, and the value jumps to the finger.
    grip_ = on_handle ? value_ - ValueAt(event.position) : 0;
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) set_value(ValueAt(event.position) + grip_);
}

void Slider::OnPointerUp(const PointerEvent&) {
    if (IsInteractable()) released.Raise(value_);
}

void Slider::OnLoad(const TemplateNode& node) {
    axis_ = ReadAxis(node, Axis::horizontal);
    // Stored directly, so that loading does not raise `changed`.
    value_ = std::clamp(node.Number("value"), 0.0, 1.0);
    Control::OnLoad(node);
}

void Slider::Redraw() {
    if (fill_) {
        auto* image = fill_->object().Get<Image>();
        if (image && image->fill_from) {
            image->fill_amount = value_;
        } else {
            AnchorBetween(*fill_, axis_, 0, value_);
            // Its size delta can leave it some length even between equal anchors.
            fill_->SetVisible(value_ > 0);
        }
    }
    // A share of 0.2 at value 0.5 covers the track from 0.4 to 0.6.
    const double start = value_ * (1 - handle_share_);
    if (handle_) AnchorBetween(*handle_, axis_, start, start + handle_share_);
}

double Slider::ValueAt(Vec2 world) const {
    const RectTransform& track = handle_ ? *handle_->parent() : fill_ ? *fill_->parent() : RectOf(*this);
    const Rect area = track.WorldRect();
    const double length = Along(area.size(), axis_);
    const double travel = length * (1 - handle_share_);
    // Unclamped, as the grip is still to be added. A handle that fills its track has no travel, so
    // the value stays.
    return travel > 0 ? (Along(world - area.min, axis_) - length * handle_share_ / 2) / travel : value_;
}

void Scrollbar::SetHandleShare(double share) {
    constexpr double kLeastShare = 0.08;
    share = std::clamp(share, kLeastShare, 1.0);
    if (std::exchange(handle_share_, share) != share) Redraw();
}

}  // namespace ember
