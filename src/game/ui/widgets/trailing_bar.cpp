/*
 * Moves the main slider at once and lets a tween draw the other one after it.
 */
#include "game/ui/widgets/trailing_bar.h"

#include "engine/canvas/widgets.h"

namespace ember {
namespace {

const ComponentClass<TrailingBar> kClass;

constexpr double kTrailSeconds = 0.25;

}  // namespace

void TrailingBar::Fill() {
    // A tween still running would go on writing to sub_slider and undo the fill.
    tweener_.Stop();
    main_slider->set_value(1);
    sub_slider->set_value(1);
}

void TrailingBar::Show(double current, double max, std::function<void()> on_empty) {
    tweener_.Stop();
    // 30 of 120 gives 0.25; `max` must not be zero.
    main_slider->set_value(current / max);
    if (current > 0) on_empty = nullptr;
    tweener_ = TweenValue(*this, sub_slider->value(), main_slider->value(),
                          {kTrailSeconds, Ease::linear, std::move(on_empty)},
                          [this](double value) { sub_slider->set_value(value); });
}

}  // namespace ember
