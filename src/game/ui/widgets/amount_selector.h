#pragma once

#include "game/ui/controls.h"

namespace ember {

// A number stepper with buttons for the least, less, more and the most. The least is one step while the most
// is at least one, else 0.
class AmountSelector final : public Component {
public:
    // Starts at the most, without raising `on_value_changed`.
    void Setup(int max, int step = 1);
    // A new most, after what the amount is taken from has changed: the amount stays between the least and the
    // most, without raising `on_value_changed`.
    void Limit(int max);
    int current() const { return current_; }

    Signal<int> on_value_changed;

private:
    void OnCreate() override;
    void Choose(int amount);
    int least() const { return max_ < step_ ? 0 : step_; }
    void Show();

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
