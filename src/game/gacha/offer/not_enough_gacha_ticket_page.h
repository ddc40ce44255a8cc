/*
 * Declares the pop-up that keeps a mixed draw's request while the player decides whether to pay
 * for it.
 */
#pragma once

#include "game/gacha/gacha_request.h"
#include "game/items/economy/price_label.h"
#include "game/items/economy/reward_item_cell.h"

namespace ember {

// Offers to make up for missing tickets with cash.
class NotEnoughGachaTicketPage final : public Page {
public:
    static void Show(const GachaRequest& mixed_draw);

private:
    void Bind() override;

    Field<Text> txt_descript{this, "txt_descript"};
    Field<RewardItemCell> tickets{this, "tickets"};
    Field<RewardItemCell> cash{this, "cash"};
    Field<Button> btn_gacha{this, "btn_gacha"};
    Field<Text> txt_count{this, "btn_gacha/txt_label"};
    Field<PriceLabel> price{this, "btn_gacha"};
    // The page's own copy, since the tap that uses it comes after Show() has returned.
    GachaRequest request_;
};

}  // namespace ember
