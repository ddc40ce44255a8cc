/*
 * Draws one exchange pool, or the closed state when it is given none. Show fills the texts first,
 * then takes the three counts in turn, setting each button's price, whether it can be pressed and
 * the shortage button that may cover it. The pool is not kept between calls, so Show must be
 * called again when the pool or the player's items change.
 */
#include "game/equipment/exchange/exchange_item_panel.h"

#include "game/equipment/exchange/exchange_pools.h"
#include "game/items/economy/prices.h"
#include "game/items/economy/shortage_button.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

const ComponentClass<ExchangeItemPanel> kClass;

}  // namespace

// Any count other than 1 and 10 falls to the hundred button, so a new entry in kCounts needs a
// branch here.
CostButton& ExchangeItemPanel::ButtonFor(int count) const {
    return count == 1 ? *btn_exchange_1 : count == 10 ? *btn_exchange_10 : *btn_exchange_100;
}

void ExchangeItemPanel::Show(const ExchangeDesign* design) {
    thumbnail->SetVisible(design != nullptr);
    txt_item_count->SetVisible(design != nullptr);
    if (design) {
        const std::string name = RewardItem::Goods(design->goods_id, 0).Name();
        txt_title->set_text(name);
        txt_item_name->set_text(name);
        // Id 0 is the permanent pool, which has no end to show.
        txt_expire->set_text(design->id == 0 ? Phrase("UI/exchange/nolimit")
                                             : Phrase("UI/exchange/limit",
                                                      FormatTime(design->end_date, "yyyy-MM-dd HH:mm:ss")));
        thumbnail->Refresh(design->goods_id);
        txt_item_count->set_text(ToText(CurrentUser::main()[design->goods_id]));
    } else {
        txt_title->set_text(Phrase("UI/exchange/closed"));
        txt_item_name->set_text("");
        txt_expire->set_text("");
    }

    ExchangeCalculator prizes;
    if (design) prizes.Set(PrizesOf(design->id));
    for (const int count : kCounts) {
        CostButton& button = ButtonFor(count);
        ShortageButton& shortage = *button.object().Find("btn_short")->Get<ShortageButton>();
        button.img_icon->SetVisible(design != nullptr);
        if (!design) {
            button.txt_title->set_text(Phrase("UI/exchange/btn", count));
            button.txt_ticket_count->set_text("-");
            button.self->set_interactable(false);
            shortage.Cover(std::nullopt);
            continue;
        }
        const double price = ExchangePrice(*design, count);
        button.Show(Phrase("UI/exchange/btn", count), design->goods_id, price, CanExchange(design, count));
        // Comes after Show, so that this text is the one left on the button.
        button.txt_ticket_count->set_text(ToText(price, "N0"));
        // Only a shortage is told: a pool with nothing to give is simply closed.
        shortage.Cover(prizes.CanWin() ? std::optional(PriceIn(design->goods_id, price)) : std::nullopt);
    }
}

}  // namespace ember
