/*
 * Keeps one offset along an axis and moves it for drags, flings, the wheel and the scrollbar. They
 * all end in SetOffset, which has the subclass show the offset and then brings the scrollbar in
 * step. Coast and Glide share motion_, so one replaces the other, and a drag stops either. A drag
 * or a coast may take the offset past an end; Coast then springs it back, while Glide and direct
 * jumps stay within the ends.
 */
#include "engine/canvas/scroller.h"

#include "base/scope_guard.h"
#include "engine/animation/ease.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/layout.h"
#include "engine/scene/time.h"

namespace ember {
namespace {

constexpr double kWheelStep = 180;
constexpr double kWheelSeconds = 0.15;
// Rates are per second, of an exponential decay.
constexpr double kFriction = 2.6;
// In 0.1 seconds a fling keeps about 77% of its speed within the ends, but only about 6% past
// them.
constexpr double kFrictionPastEnd = 28;
constexpr double kSpringRate = 12;
constexpr double kRestSpeed = 12;
constexpr double kBlurSpeed = 300;
constexpr double kTopSpeed = 9000;
constexpr double kFarthestPull = 240;
// A finger that has rested this long before lifting flings nothing.
constexpr double kRestSeconds = 0.1;
// The content passes under the edge of a background frame, not over it.
constexpr Insets kFrameRim{2, 7, 2, 5};

const WidgetElement<ScrollArea> kElement{"scroll"};

double FrameSeconds() {
    // After a hitch of two seconds a motion advances by 0.1 seconds instead of leaping to its end.
    return std::min(Time::main().unscaled_delta, 0.1);
}

}  // namespace

double Scroller::MaxOffset() const {
    // Never negative, which Clamped needs for a valid range: content shorter than the view simply
    // cannot scroll.
    return std::max(ContentLength() - ViewLength(), 0.0);
}

void Scroller::ScrollToOffset(double offset, double seconds) {
    motion_.Stop();
    speed_ = 0;
    if (seconds > 0 && visible()) {
        // Set before the start, because Glide reads it. It is not clamped here, since the ends may
        // move during the glide.
        target_ = offset;
        motion_ = Start(Glide(seconds));
        return;
    }
    target_.reset();
    // A drag in progress adds its next steps to pulled_, so it goes on from the new place.
    pulled_ = Clamped(offset);
    SetOffset(pulled_);
}

bool Scroller::WantsDrag(Vec2 direction) const {
    return IsInteractable() && std::abs(Along(direction, axis_)) >= std::abs(Along(direction, Across(axis_)));
}

// A touch stops the coasting; what springs back or glides to a place goes on until it is dragged.
bool Scroller::OnPotentialDrag(const PointerEvent&) {
    if (target_ || offset_ != Clamped(offset_) || !motion_.running()) return false;
    motion_.Stop();
    // The player cannot have aimed at a button that was flying past.
    return std::abs(speed_) > kBlurSpeed;
}

void Scroller::OnBeginDrag(const PointerEvent&) {
    motion_.Stop();
    target_.reset();
    dragging_ = true;
    pulled_ = offset_;
    speed_ = 0;
    // One frame back, so that a first step in this same frame still has a time to be divided by.
    last_drag_time_ = Time::main().unscaled_now - FrameSeconds();
}

void Scroller::OnDrag(const PointerEvent& event) {
    const Vec2 local = object().WorldTransform().Inverse().Direction(event.delta);
    const double step = axis_ == Axis::vertical ? local.y : -local.x;
    // Returns before the time is noted, so the time since the last real step grows while the
    // finger rests. OnEndDrag relies on that.
    if (step == 0) return;
    const double now = Time::main().unscaled_now;
    const double seconds = now - std::exchange(last_drag_time_, now);
    // The newest step weighs 0.6: a speed of 100 followed by a step at 200 gives 160.
    if (seconds > 0) speed_ = Lerp(speed_, step / seconds, 0.6);

    pulled_ += step;
    const double excess = pulled_ - Clamped(pulled_);
    // Past an end the content follows at half the finger's pace at first, then ever less: an
    // excess of 240 shows as 80, and no pull shows more than kFarthestPull.
    SetOffset(Clamped(pulled_) + excess * kFarthestPull / (2 * kFarthestPull + std::abs(excess)));
}

void Scroller::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    const bool rested = Time::main().unscaled_now - last_drag_time_ > kRestSeconds;
    OnFling(rested ? 0 : std::clamp(speed_, -kTopSpeed, kTopSpeed));
}

bool Scroller::OnScroll(const PointerEvent& event) {
    if (!IsInteractable() || dragging_ || MaxOffset() <= 0) return false;
    const double notches = event.delta.x - event.delta.y;
    // Counts from where a glide is heading, so quick notches add up: at 100 on the way to 280, one
    // more notch aims at 460.
    ScrollToOffset(Clamped(target_.value_or(offset_) + notches * kWheelStep), kWheelSeconds);
    return true;
}

void Scroller::OnFling(double speed) {
    speed_ = speed;
    // Needed even at zero speed, because the finger may have let go past an end.
    Restart(motion_, Coast());
}

void Scroller::OnLoad(const TemplateNode& node) {
    Control::OnLoad(node);
    axis_ = ReadAxis(node, axis_);
    object().GetOrAdd<RectMask>().insets = node.Has("sprite") ? kFrameRim : Insets();
    subscriptions_ += RectOf(*this).resized.Subscribe([this] { LengthsChanged(); });
    for (const Object* child : object().children()) {
        if (child->name == "scrollbar") scrollbar_ = child->Get<Scrollbar>();
    }
    if (!scrollbar_) return;
    subscriptions_ += scrollbar_->changed.Subscribe([this](double value) {
        // The flag ignores changes that SetOffset itself makes to the bar; they would stop the
        // running motion. A vertical bar has 1 at the top, so 0.75 with a MaxOffset of 400 means
        // an offset of 100.
        if (!moving_scrollbar_) ScrollToOffset((axis_ == Axis::vertical ? 1 - value : value) * MaxOffset());
    });
}

void Scroller::OnDisable() {
    dragging_ = false;
    // Finishes a glide or a spring back at once.
    ScrollToOffset(target_.value_or(offset_));
}

void Scroller::LengthsChanged() {
    // A drag or a routine deals with the ends itself, so its offset is kept, but the content and
    // scrollbar are still brought up to date.
    SetOffset(dragging_ || motion_.running() ? offset_ : Clamped(offset_));
}

Routine Scroller::Coast() {
    while (std::abs(speed_) > kRestSpeed || std::abs(offset_ - Clamped(offset_)) > 0.5) {
        co_await NextFrame();
        const double seconds = FrameSeconds();
        const double excess = offset_ - Clamped(offset_);
        speed_ *= std::exp(-(excess == 0 ? kFriction : kFrictionPastEnd) * seconds);
        // The excess shrinks to about 30% in 0.1 seconds, whatever the frame rate, while the
        // remaining speed still pushes.
        SetOffset(Clamped(offset_) + excess * std::exp(-kSpringRate * seconds) + speed_ * seconds);
    }
    SetOffset(Clamped(offset_));
}

Routine Scroller::Glide(double seconds) {
    const double from = offset_;
    const double to = *target_;
    for (double elapsed = 0; elapsed < seconds;) {
        co_await NextFrame();
        elapsed += FrameSeconds();
        SetOffset(Lerp(from, Clamped(to), Eased(Ease::out_cubic, elapsed / seconds)));
    }
    target_.reset();
}

void Scroller::SetOffset(double offset) {
    offset_ = offset;
    ShowOffset();
    if (!scrollbar_) return;
    const double range = MaxOffset();
    scrollbar_->SetVisible(range > 0);
    if (range <= 0) return;
    const auto moving = RaiseFlag(moving_scrollbar_);
    scrollbar_->SetHandleShare(ViewLength() / ContentLength());
    scrollbar_->set_value(axis_ == Axis::vertical ? 1 - offset_ / range : offset_ / range);
}

void ScrollArea::JumpToEnd() {
    UpdateLayouts();
    ScrollToOffset(MaxOffset());
}

void ScrollArea::OnLoad(const TemplateNode& node) {
    Scroller::OnLoad(node);
    if (object().children().empty()) node.Fail("needs a child to scroll");
    content_ = RectOf(*object().children().front());

    const bool vertical = axis_ == Axis::vertical;
    LayoutRules rules = content_->rules();
    // Content stretched along this axis would be as long as the view and never scroll. Must come
    // before SetAnchors, which ends the stretching.
    if (content_->Stretches(axis_)) (vertical ? rules.fit_height : rules.fit_width) = true;
    content_->set_rules(rules);
    content_->SetAnchors(vertical ? Vec2(0, 1) : Vec2(0, 0), vertical ? Vec2(1, 1) : Vec2(0, 1));
    content_->set_pivot(vertical ? Vec2(0.5, 1) : Vec2(0, 0.5));
    subscriptions_ += content_->resized.Subscribe([this] { LengthsChanged(); });
    LengthsChanged();
}

double ScrollArea::ContentLength() const {
    return content_ ? Along(content_->size() + content_->rules().margin.total(), axis_) : 0;
}

void ScrollArea::ShowOffset() {
    if (!content_) return;
    const Insets& margin = content_->rules().margin;
    Vec2 position = content_->anchored_position();
    // With an offset of 100 and a margin of 10, the content sits 90 above the top anchor, or 90
    // left of the left one.
    Along(position, axis_) = axis_ == Axis::vertical ? offset() - margin.top : margin.left - offset();
    content_->set_anchored_position(position);
}

}  // namespace ember
