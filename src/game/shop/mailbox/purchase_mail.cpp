/*
 * Turns purchases waiting as shop ids into goods and switched-on benefits. CreditPurchases sorts
 * the contents first, then hands Commit the goods along with a callback that shortens the list and
 * sets the benefits. Logs and quests follow only once Commit has accepted.
 */
#include "game/shop/mailbox/purchase_mail.h"

#include "game/data/chart_assistant.h"
#include "game/data/ids/buff_id.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

constexpr int kPurchaseMailType = 2;

// A package's lasting benefits are switched on, not added up.
bool IsBenefit(const RewardItem& line) {
    if (line.type != RewardType::goods) return false;
    const ItemID id{line.id};
    return id == ItemID::remove_ads || id == ItemID::remove_buff_ads || id == ItemID::auto_ufo;
}

// Either ad item sets both ad flags, so a package that lists just one removes both kinds. Set
// replaces the value: two lines with count 1 leave 1, not 2.
void SwitchOnBenefit(const RewardItem& line) {
    CurrentUser& user = CurrentUser::main();
    if (ItemID{line.id} == ItemID::auto_ufo) return user.Set(ItemID::auto_ufo, line.count);
    user.Set(ItemID::remove_ads, line.count);
    user.Set(ItemID::remove_buff_ads, line.count);
}

void LogReceipt(const Rewards& lines) {
    LogParameters parameters = {{"type", kPurchaseMailType}};
    AddLines(parameters, "get_goods", lines);
    Online::BigQueryLog("log_mail", std::move(parameters));
}

}  // namespace

RowUpdate PurchaseMailUpdate() {
    return PlayerTable::user_mail;
}

Rewards CreditPurchases(const std::vector<int>& shop_ids, const std::function<void()>& take) {
    Rewards shown;
    Rewards added;
    Rewards benefits;
    // A repeated id counts each time: {7, 7} adds the lines of 7 twice.
    for (const int shop_id : shop_ids) {
        const ShopDesign& design = ChartAssistant::main().shop.At(shop_id);
        for (const RewardItem& line : ContentsOf(design)) {
            shown.push_back(line);
            // A benefit item outside a package is credited like ordinary goods.
            if (IsPackage(design) && IsBenefit(line)) {
                benefits.push_back(line);
            } else {
                added.push_back(line);
            }
        }
    }
    // The list and the benefits change inside the callback, not before Commit, so that they belong
    // to the same change as the goods.
    const auto credit = [&]() -> std::vector<RowUpdate> {
        take();
        for (const RewardItem& line : benefits) SwitchOnBenefit(line);
        return {PurchaseMailUpdate()};
    };
    if (!Commit({.goods = added, .record = credit})) return {};
    for (const int shop_id : shop_ids) LogReceipt(ContentsOf(ChartAssistant::main().shop.At(shop_id)));
    // Costumes can only be in `added`, as benefits are of type goods.
    for (const RewardItem& line : added) {
        if (line.type != RewardType::costume) continue;
        QuestAssistant::Refresh(1, NewbieType::levelup_costume, line.id);
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    }
    return shown;
}

}  // namespace ember
