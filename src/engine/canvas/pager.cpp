/*
 * Lays pages end to end, one view length apart, so that page N is in view at offset N times that
 * length. ShowOffset places them for the current offset, and OnFling picks the page to settle on.
 * Every change of page goes through GoTo, which also snaps back after a resize, a change of
 * children or a disable.
 */
#include "engine/canvas/pager.h"

#include "base/numbers.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/layout.h"

namespace ember {
namespace {

// A swipe this fast turns the page however short it was.
constexpr double kTurningSpeed = 400;

const WidgetElement<Pager> kElement{"pager"};

}  // namespace

void Pager::AddPage(Object& page) {
    page.SetParent(object());
    page.ResetTransform();
    RectOf(page);
    LengthsChanged();
}

std::vector<RectTransform*> Pager::Pages() const {
    return ArrangedChildren(object());
}

void Pager::GoTo(int page, double seconds) {
    if (dragging()) return;
    page = std::clamp(page, 0, std::max(page_count() - 1, 0));
    ScrollToOffset(page * ViewLength(), seconds);
    // Raised only for a different page and after `page_` is set, so listeners already read the new
    // one.
    if (std::exchange(page_, page) != page) page_changed.Raise(page);
}

void Pager::OnLoad(const TemplateNode& node) {
    Scroller::OnLoad(node);
    loaded_ = true;
    subscriptions_ += RectOf(*this).resized.Subscribe([this] { GoTo(page_, 0); });
    GoTo(0, 0);
}

void Pager::OnChildrenChanged() {
    // Children can change before OnLoad has run, when there is nothing to snap to yet.
    if (loaded_) GoTo(page_, 0);
}

void Pager::OnDisable() {
    Scroller::OnDisable();
    GoTo(page_, 0);
}

void Pager::ShowOffset() {
    const Rect view = RectOf(*this).rect();
    double distance = -offset();
    for (RectTransform* page : Pages()) {
        // Vertical pages follow downwards, against the y axis.
        const Vec2 shift = axis_ == Axis::horizontal ? Vec2(distance, 0) : Vec2(0, -distance);
        page->Place({view.min + shift, view.max + shift});
        distance += ViewLength();
    }
}

void Pager::OnFling(double speed) {
    const double place = offset() / ViewLength();
    const bool slow = std::abs(speed) < kTurningSpeed;
    // A slow release at 1.4 returns to page 1. A fast one goes on in its direction: from 1.1
    // forwards to 2, from 1.9 backwards to 1.
    GoTo(Saturate(slow ? std::round(place) : speed > 0 ? std::ceil(place) : std::floor(place)));
}

}  // namespace ember
