/*
 * Folds and unfolds the group of larger step buttons and reports purchases from an unfolded row.
 * The state lives in a flag outside the component, reached through opened_, while the tween only
 * moves the group's width. The animated moves write the flag when they complete; Fold writes it at
 * once.
 */
#include "game/growth/common/folding_steps.h"

#include "game/ui/ui_assistant.h"

namespace ember {
namespace {

const ComponentClass<StepButton> kStepButton;
const ComponentClass<FoldingSteps> kFoldingSteps;

constexpr double kUnfoldSeconds = 0.2;
constexpr double kFoldSeconds = 0.15;

}  // namespace

void FoldingSteps::OnCreate() {
    for (size_t i = 0; i < buttons_.size(); ++i) {
        subscriptions_ += buttons_[i]->self->clicked.Subscribe([this, i] { OnClick(kSteps[i]); });
    }
    subscriptions_ += UIAssistant::main().onfold.Subscribe([this] { FoldOnTap(); });
    SetGroupScale(0);
    button_parent->SetActive(false);
}

void FoldingSteps::Show(std::function<bool&()> opened) {
    opened_ = std::move(opened);
    buttons_[0]->SetVisible(true);
    // A redraw of the same thing lets its move go on, or the group would stay as the redraw found it.
    if (moving() && moving_flag_ == &opened_()) return;
    // opened_ already points at the new thing, so an old move left running would write its outcome
    // to the wrong flag.
    tween_.Stop();
    SetGroupScale(this->opened() ? 1 : 0);
    button_parent->SetActive(this->opened());
}

void FoldingSteps::Hide() {
    Fold();
    buttons_[0]->SetVisible(false);
}

void FoldingSteps::OnClick(int levels) {
    // The flag turns true only when the unfolding ends, so a second tap within those 0.2 seconds
    // lands here again and buys nothing.
    if (!opened()) {
        UnFold();
        return;
    }
    bought.Raise(levels);
}

void FoldingSteps::UnFold() {
    if (moving() || !opened_) return;
    SetGroupScale(0);
    button_parent->SetActive(true);
    // Remembered so that Show can tell a redraw of this row from a change of content.
    moving_flag_ = &opened_();
    tween_ = TweenValue<double>(
        *this, 0, 1,
        {.seconds = kUnfoldSeconds, .ease = Ease::out_back, .on_complete = [this] { set_opened(true); }},
        [this](double x) { SetGroupScale(x); });
}

void FoldingSteps::FoldOnTap() {
    if (moving() || !opened()) return;
    SetGroupScale(1);
    button_parent->SetActive(true);
    moving_flag_ = &opened_();
    tween_ = TweenValue<double>(*this, 1, 0,
                                {.seconds = kFoldSeconds,
                                 .ease = Ease::in_back,
                                 .on_complete =
                                     [this] {
                                         // The group is switched off only now, so that it stays
                                         // visible while it shrinks.
                                         set_opened(false);
                                         button_parent->SetActive(false);
                                     }},
                                [this](double x) { SetGroupScale(x); });
}

void FoldingSteps::Fold() {
    // Stopped first, or the running move would go on changing the scale after the fold.
    tween_.Stop();
    set_opened(false);
    SetGroupScale(0);
    button_parent->SetActive(false);
}

void FoldingSteps::set_opened(bool value) const {
    // Before the first Show there is no flag to write, and the call does nothing.
    if (opened_) opened_() = value;
}

void FoldingSteps::SetGroupScale(double x) {
    button_parent->scale = Vec2(x, 1);
}

}  // namespace ember
