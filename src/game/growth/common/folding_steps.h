// The +1, +10 and +100 buttons of a growth row (skills, workouts). The +1 button stands apart; +10 and +100
// sit in a group that the first tap on +1 unfolds, and that a tap on the battle field folds again.
//
//     <FoldingSteps name="steps"/>                      in the row's template
//     steps->Show([id]() -> bool& { return CurrentUser::main()[id].is_opened; });   at every redraw
//     steps->bought.Subscribe([this](int levels) { ... });                         once, for the row's life
//
// Rows are reused as a list scrolls, so whether a row is unfolded belongs to what it shows: a Show of
// something else draws the fold from its flag and ends a fold or unfold under way, while a redraw of the same
// thing lets the move go on. A move that is cut short (the row hidden, the scene changed) leaves the flag as
// it was. The owner of the list folds its things when the list is hidden.
#pragma once

#include <array>
#include <functional>

#include "engine/animation/tween.h"
#include "game/items/economy/price_label.h"

namespace ember {

// One of the three: what it buys, and for how much.
class StepButton final : public Component {
public:
    Field<Button> self{this, ""};
    Field<Text> txt_descript{this, "txt_descript"};
    Field<PriceLabel> price{this, ""};
};

class FoldingSteps final : public Component {
public:
    static constexpr std::array<int, 3> kSteps{1, 10, 100};

    // `opened` finds the flag of what the row shows; it is asked again whenever it is needed.
    void Show(std::function<bool&()> opened);
    // Hides all three, as at the last level, and folds.
    void Hide();
    void UnFold();
    // At once, as when the list is hidden.
    void Fold();
    bool moving() const { return tween_.running(); }

    StepButton& button(size_t index) { return *buttons_.at(index); }

    // A tap on the button of `levels` of an unfolded row. The first tap on a folded row only unfolds it.
    Signal<int> bought;

private:
    void OnCreate() override;
    void OnClick(int levels);
    // The fold-outs fold (UIAssistant::onfold): a tap on the battle field, say.
    void FoldOnTap();
    bool opened() const { return opened_ && opened_(); }
    void set_opened(bool value) const;
    void SetGroupScale(double x);

    Field<Object> button_parent{this, "button_parent"};
    std::array<Field<StepButton>, 3> buttons_{Field<StepButton>{this, "btn_up_1"},
                                              Field<StepButton>{this, "btn_up_10"},
                                              Field<StepButton>{this, "btn_up_100"}};
    std::function<bool&()> opened_;
    // The flag of what the running move folds or unfolds.
    const bool* moving_flag_ = nullptr;
    Tween tween_;
    Subscriptions subscriptions_;
};

}  // namespace ember
