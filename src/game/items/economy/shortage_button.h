#pragma once

#include <optional>

#include "engine/canvas/button.h"
#include "game/items/economy/spending.h"

namespace ember {

// Lies unseen over a button that is disabled for want of its price, so that a tap is told what is short. Put
// <ShortageButton/> last among that button's children.
class ShortageButton final : public Button {
public:
    // Call it whenever the button is refreshed; without a price when nothing is on offer.
    void Cover(std::optional<Price> price);

    void OnPointerClick(const PointerEvent& event) override;

private:
    std::optional<Price> price_;
};

}  // namespace ember
