#pragma once

#include <array>

#include "base/signal.h"
#include "game/growth/arts/art_draw.h"
#include "game/items/economy/price_label.h"

namespace ember {

// The x1, x10 and x100 draws of one kind, on the art tab and again on the reward page. The larger two draw
// no more than the levels that the kind has left.
class ArtDrawButtons final : public Component {
public:
    // At the kind's maximum the buttons are off and their prices read `at_max`.
    void Show(ArtCategory category, const std::string& at_max);
    // Off whatever Show said, until the next Show.
    void Disable();
    int count(size_t index) const { return counts_.at(index); }

    // The number of draws of the tapped button.
    Signal<int> clicked;

private:
    void OnCreate() override;

    std::array<Field<Button>, 3> buttons_{Field<Button>{this, "btn_purchase_1"},
                                          Field<Button>{this, "btn_purchase_10"},
                                          Field<Button>{this, "btn_purchase_100"}};
    std::array<Field<PriceLabel>, 3> prices_{Field<PriceLabel>{this, "btn_purchase_1"},
                                             Field<PriceLabel>{this, "btn_purchase_10"},
                                             Field<PriceLabel>{this, "btn_purchase_100"}};
    std::array<Field<Text>, 3> titles_{Field<Text>{this, "btn_purchase_1/txt_label"},
                                       Field<Text>{this, "btn_purchase_10/txt_label"},
                                       Field<Text>{this, "btn_purchase_100/txt_label"}};
    std::array<int, 3> counts_{1, 10, 100};
    Subscriptions subscriptions_;
};

}  // namespace ember
