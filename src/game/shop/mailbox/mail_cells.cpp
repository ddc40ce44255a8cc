/*
 * Draws one row of each mailbox list and sends its button's click to MailAssistant. The cells keep
 * no mail state of their own: an operators' mail comes as a whole item, a purchase as a bare shop
 * id that is looked up at each drawing.
 */
#include <algorithm>

#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/admin_mail_item.h"
#include "game/items/economy/reward_item_cell.h"
#include "game/shop/mailbox/granted_goods.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

constexpr size_t kBoxesThatFit = 5;

// Takes the lines by value, so cutting them to the boxes affects the display only; a mail with
// seven lines shows five and still credits seven.
void ShowBoxes(Object& item_box, Rewards lines) {
    if (lines.size() > kBoxesThatFit) lines.resize(kBoxesThatFit);
    RewardItemCell::Fill(item_box, lines);
}

// Gives the largest whole unit, rounded down: 47 hours read as 1 day, 90 minutes as 1 hour.
std::string TimeLeftText(Ticks left) {
    if (left >= kTicksPerDay) return Phrase("UI/mail/time_day", left / kTicksPerDay);
    if (left >= kTicksPerHour) return Phrase("UI/mail/time_hour", left / kTicksPerHour);
    // The last minute still counts as one: the mail can be taken until it is over.
    if (left > 0) return Phrase("UI/mail/time_min", std::max<Ticks>(1, left / kTicksPerMinute));
    return Phrase("UI/mail/time_end");
}

class AdminMailCell final : public Cell<AdminMailItem> {
    void Initialize() override {
        // Passes a copy of the key, because receiving an expired mail redraws the lists within the
        // call and may replace this cell's item.
        subscriptions += OnClick(
            btn_reward, [this] { MailAssistant::main().ReceiveOneAdminMail(std::string(item().indate)); });
    }

    void UpdateContent(const AdminMailItem& mail) override {
        txt_name->set_text(mail.title);
        txt_time->set_text(TimeLeftText(mail.expiration_date - TrueTime::Now()));
        ShowBoxes(*item_box, MailContents(mail.item_id, mail.item_count));
    }

    Field<Text> txt_name{this, "txt_name"};
    Field<Text> txt_time{this, "txt_time"};
    Field<Object> item_box{this, "item_box"};
    Field<Button> btn_reward{this, "btn_reward"};
};

class PurchaseMailCell final : public Cell<int> {
    void Initialize() override {
        // The index goes with the id since the list can hold an id twice. MailAssistant rereads
        // the list and refuses when the two no longer match: in {12, 30} the second cell sends 30
        // and 1, which fails if only {30} is left.
        subscriptions +=
            OnClick(btn_reward, [this] { MailAssistant::main().ReciveOnePurchaseMail(item(), index()); });
    }

    void UpdateContent(const int& shop_id) override {
        // An id without a shop row still gets a cell, with a substitute title and no boxes.
        const ShopDesign* design = ChartAssistant::main().shop.Find(shop_id);
        txt_name->set_text(
            Phrase(design ? Format("shop/{0}/mailtitle", shop_id) : "UI/mail/unknown_product"));
        ShowBoxes(*item_box, design ? ContentsOf(*design) : Rewards{});
    }

    Field<Text> txt_name{this, "txt_name"};
    Field<Object> item_box{this, "item_box"};
    Field<Button> btn_reward{this, "btn_reward"};
};

const ComponentClass<AdminMailCell> kAdminMailCell;
const ComponentClass<PurchaseMailCell> kPurchaseMailCell;

}  // namespace
}  // namespace ember
