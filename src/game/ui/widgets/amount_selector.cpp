#include "game/ui/widgets/amount_selector.h"

namespace ember {
namespace {

const ComponentClass<AmountSelector> kClass;

}  // namespace

void AmountSelector::Setup(int max, int step) {
    step_ = step;
    max_ = current_ = max;
    txt_amount->set_text(ToText(current_));
}

void AmountSelector::OnCreate() {
    buttons_ += OnClick(btn_min, [this] { Choose(max_ < step_ ? 0 : step_); });
    buttons_ += OnClick(btn_max, [this] { Choose(max_); });
    buttons_ += OnClick(btn_decrease, [this] {
        if (step_ < current_) Choose(current_ - step_);
    });
    buttons_ += OnClick(btn_increase, [this] {
        if (current_ <= max_ - step_) Choose(current_ + step_);
    });
}

void AmountSelector::Choose(int amount) {
    current_ = amount;
    txt_amount->set_text(ToText(current_));
    onValueChanged.Raise(current_);
}

}  // namespace ember
