#pragma once

#include "game/ui/controls.h"

namespace ember {

// A number stepper with buttons for the least, less, more and the most.
class AmountSelector final : public Component {
public:
    // Starts at the most, without raising `onValueChanged`.
    void Setup(int max, int step);
    int current() const { return current_; }

    Signal<int> onValueChanged;

private:
    void OnCreate() override;
    void Choose(int amount);

    Field<Button> btn_min{this, "btn_min"};
    Field<Button> btn_max{this, "btn_max"};
    Field<Button> btn_decrease{this, "btn_decrease"};
    Field<Button> btn_increase{this, "btn_increase"};
    Field<Text> txt_amount{this, "txt_amount"};
    Subscriptions buttons_;
    int max_ = 0;
    int step_ = 1;
    int current_ = 0;
};

}  // namespace ember
