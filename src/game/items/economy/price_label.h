#pragma once

#include <optional>

#include "game/items/economy/spending.h"
#include "game/ui/controls.h"

namespace ember {

// Shows a price in the "img_goods" and "txt_price" below its object, in red while it cannot be paid:
// <PriceButton class="PriceLabel"/>.
class PriceLabel final : public Component {
public:
    static constexpr Color kPayable = Color::Rgb(0xfff6e5);
    static constexpr Color kShort = Color::Rgb(0xff4d5e);

    void Show(ItemID item, double amount);
    // In a colour of the caller's, whatever the player holds.
    void Show(ItemID item, double amount, Color color);
    // A text with no currency: a store's price, "MAX", "-".
    void ShowText(const std::string& text);

private:
    void OnEnable() override;
    void OnDisable() override { on_refresh_.Reset(); }
    void Recolor();

    Field<Image> img_goods{this, "img_goods"};
    Field<Text> txt_price{this, "txt_price"};
    std::optional<Price> price_;
    std::optional<Color> color_;
    Subscription on_refresh_;
};

}  // namespace ember
