/*
 * Appears only while a price cannot be paid, and on a tap runs CheckPrices on the price it was
 * last given.
 */
#include "game/items/economy/shortage_button.h"

#include "game/ui/controls.h"

namespace ember {
namespace {

const ComponentClass<ShortageButton> kClass;

}  // namespace

void ShortageButton::Cover(std::optional<Price> price) {
    price_ = std::move(price);
    SetVisible(price_ && !price_->CanBePaid());
}

void ShortageButton::OnPointerClick(const PointerEvent& event) {
    Button::OnPointerClick(event);
    // Holdings are compared afresh, so a shortage made good since Cover brings no message.
    if (price_) CheckPrices({*price_});
}

}  // namespace ember
