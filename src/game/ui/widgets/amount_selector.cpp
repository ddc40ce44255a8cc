/*
 * Keeps an amount between the least and the most and shows it. Button presses go through Choose,
 * which raises the signal.
 */
#include "game/ui/widgets/amount_selector.h"

#include <algorithm>

namespace ember {
namespace {

const ComponentClass<AmountSelector> kClass;

}  // namespace

void AmountSelector::Setup(int max, int step) {
    step_ = std::max(1, step);
    max_ = current_ = std::max(0, max);
    Show();
}

void AmountSelector::Limit(int max) {
    max_ = std::max(0, max);
    // least() reads `max_`, so the new most is stored first.
    current_ = std::clamp(current_, least(), max_);
    Show();
}

void AmountSelector::Show() {
    txt_amount->set_text(ToText(current_));
}

void AmountSelector::OnCreate() {
    buttons_ += OnClick(btn_min, [this] { Choose(least()); });
    buttons_ += OnClick(btn_max, [this] { Choose(max_); });
    buttons_ += OnClick(btn_decrease, [this] {
        // With a step of 10, 20 goes to 10 and 10 stays.
        if (step_ < current_) Choose(current_ - step_);
    });
    buttons_ += OnClick(btn_increase, [this] {
        // With a most of 25 and a step of 10, 15 goes to 25, but 20 stays.
        if (current_ <= max_ - step_) Choose(current_ + step_);
    });
}

void AmountSelector::Choose(int amount) {
    current_ = amount;
    Show();
    on_value_changed.Raise(current_);
}

}  // namespace ember
