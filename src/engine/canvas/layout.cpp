/*
 * Measures rectangles and arranges those whose content or size has changed. A change enters
 * through ContentChanged or SizeChanged, which climb the parents and queue each one affected; Run
 * then empties the queue in rounds. Arranging a rectangle first fits its own size, through
 * WantedWidth and WantedHeight, and then lets its content place the children. The queue is one
 * static vector shared by all rectangles.
 */
#include "engine/canvas/layout.h"

#include "base/log.h"

namespace ember {
namespace {

// Each round settles at least one more level of the tree, so only a circle of sizes takes this many.
constexpr int kMostRounds = 64;

std::vector<Ref<RectTransform>>& Queued() {
    static std::vector<Ref<RectTransform>> queued;
    return queued;
}

bool HasOwnSize(const RectTransform& rect, Axis axis) {
    return !rect.Stretches(axis) && !rect.rules().Fits(axis);
}

// The minimum is applied last and so wins over a smaller maximum: a length of 90 with a maximum of
// 80 and a minimum of 100 gives 100.
double Limited(const RectTransform& rect, Axis axis, double length) {
    return std::max(Along(rect.rules().min_size, axis), std::min(length, Along(rect.rules().max_size, axis)));
}

// The content of a plain rectangle is its largest child.
template <class Measure>
double LargestChild(const RectTransform& rect, Measure measure) {
    double largest = 0;
    for (const RectTransform* child : ArrangedChildren(rect.object())) {
        largest = std::max(largest, measure(*child, child->rules().margin.total()));
    }
    return largest;
}

void Arrange(RectTransform& rect) {
    // A placed rectangle does not fit itself, or it would undo the size it was given. Width goes
    // before height, which is measured at the new width.
    if (!rect.placed()) {
        if (rect.rules().fit_width) rect.SetLength(Axis::horizontal, WantedWidth(rect));
        if (rect.rules().fit_height) rect.SetLength(Axis::vertical, WantedHeight(rect, rect.size().x));
    }
    if (auto* content = rect.object().Get<LayoutContent>()) content->Arrange();
}

}  // namespace

std::vector<RectTransform*> ArrangedChildren(const Object& parent) {
    std::vector<RectTransform*> arranged;
    for (const Object* child : parent.children()) {
        auto* rect = child->Get<RectTransform>();
        if (rect && child->active_self() && !rect->rules().floating) arranged.push_back(rect);
    }
    return arranged;
}

double WantedWidth(const RectTransform& rect) {
    if (HasOwnSize(rect, Axis::horizontal)) return rect.size_delta().x;
    const auto* content = rect.object().Get<LayoutContent>();
    const auto measure = [](const RectTransform& child, Vec2 margin) {
        return WantedWidth(child) + margin.x;
    };
    return Limited(rect, Axis::horizontal, content ? content->PreferredWidth() : LargestChild(rect, measure));
}

double WantedHeight(const RectTransform& rect, double width) {
    if (HasOwnSize(rect, Axis::vertical)) return rect.size_delta().y;
    const auto* content = rect.object().Get<LayoutContent>();
    const auto measure = [width](const RectTransform& child, Vec2 margin) {
        // A stretching child follows the width being tried, so 300 with margins of 20 measures it
        // at 280. Any other child is measured at the width it has now.
        return WantedHeight(child, child.Stretches(Axis::horizontal) ? width - margin.x : child.size().x) +
               margin.y;
    };
    return Limited(rect, Axis::vertical,
                   content ? content->PreferredHeight(width) : LargestChild(rect, measure));
}

void UpdateLayouts() {
    LayoutQueue::Run();
}

void LayoutQueue::Add(RectTransform& rect) {
    // The exchange tests and marks in one step, so a rectangle waits in the queue at most once.
    if (!std::exchange(rect.queued_, true)) Queued().push_back(rect);
}

void LayoutQueue::ContentChanged(RectTransform& rect) {
    Add(rect);
    // The climb ends at a rectangle with its own size on both axes, because what it asks of its
    // parent does not depend on its content.
    if (!HasOwnSize(rect, Axis::horizontal) || !HasOwnSize(rect, Axis::vertical)) SizeChanged(rect);
}

void LayoutQueue::SizeChanged(RectTransform& rect) {
    // ArrangedChildren leaves out floating and hidden children, so their size cannot matter to the
    // parent.
    if (rect.rules().floating || !rect.object().active_self()) return;
    if (RectTransform* parent = rect.parent()) ContentChanged(*parent);
}

void LayoutQueue::Run() {
    for (int round = 0; !Queued().empty(); ++round) {
        // Takes the whole batch out first. Whatever is queued while arranging goes into a new
        // vector for the next round and does not disturb this loop.
        for (const Ref<RectTransform>& rect : std::exchange(Queued(), {})) {
            if (!rect) continue;
            // Cleared before arranging, so that the rectangle can be queued again by its own
            // arrangement.
            rect->queued_ = false;
            if (round < kMostRounds) {
                Guarded(rect->object().name, [&] { Arrange(*rect); });
            } else {
                // What is still queued after 64 rounds is dropped with a message, which ends the
                // loop. Its mark is already cleared, so a later change can queue it again.
                LogError("The layout of {} does not settle", rect->object().Path());
            }
        }
    }
}

}  // namespace ember
