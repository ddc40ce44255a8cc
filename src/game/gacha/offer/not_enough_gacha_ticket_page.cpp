/*
 * Shows what a draw costs when missing tickets are made up with cash, and on the player's tap
 * hands the stored request unchanged to the controller's Summon().
 */
#include "game/gacha/offer/not_enough_gacha_ticket_page.h"

#include "game/gacha/gacha_controller.h"

namespace ember {
namespace {

const ComponentClass<NotEnoughGachaTicketPage> kClass;

}  // namespace

void NotEnoughGachaTicketPage::Show(const GachaRequest& mixed_draw) {
    OpenPage<NotEnoughGachaTicketPage>(SafeAreaType::front_safe_area,
                                       [&](NotEnoughGachaTicketPage& page) { page.request_ = mixed_draw; });
}

void NotEnoughGachaTicketPage::Bind() {
    // The request must list the ticket part first and the cash part last. The page reads both ends
    // of the list, so the list must not be empty.
    const Price& ticket_price = request_.prices.front();
    const Price& cash_price = request_.prices.back();
    txt_descript->set_text(Phrase("gachaticket_popup/msg", request_.reward_count));
    tickets->Show(RewardItem::Goods(ticket_price.item, ticket_price.amount));
    cash->Show(RewardItem::Goods(cash_price.item, cash_price.amount));
    txt_count->set_text(Phrase("gacha/summon_count", request_.reward_count));
    price->Show(cash_price.item, cash_price.amount);

    disposer += OnClick(btn_gacha, [this] {
        // The second tap of a double tap on the ticket button must not agree to pay cash.
        if (state() != State::Opened) return;
        Resolve<GachaController>().Summon(request_);
        Close();
    });
}

}  // namespace ember
