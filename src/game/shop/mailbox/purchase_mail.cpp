#include "game/shop/mailbox/purchase_mail.h"

#include "game/data/chart_assistant.h"
#include "game/data/ids/buff_id.h"
#include "game/growth/entry.h"
#include "game/hud/quests/quest_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/products/product.h"

namespace ember {
namespace {

constexpr int kPurchaseMailType = 2;

// A package's lasting benefits are switched on, not added up. False for any other line.
bool SwitchOnBenefit(const RewardItem& line) {
    if (line.type != RewardType::goods) return false;
    CurrentUser& user = CurrentUser::main();
    switch (ItemID{line.id}) {
        case ItemID::remove_ads:
        case ItemID::remove_buff_ads:
            user.Set(ItemID::remove_ads, line.count);
            user.Set(ItemID::remove_buff_ads, line.count);
            return true;
        case ItemID::auto_ufo:
            user.Set(ItemID::auto_ufo, line.count);
            return true;
        default:
            return false;
    }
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

Rewards CreditPurchases(const std::vector<int>& shop_ids) {
    Rewards shown;
    Rewards added;
    for (const int shop_id : shop_ids) {
        const ShopDesign& design = ChartAssistant::main().shop.At(shop_id);
        const Rewards lines = ContentsOf(design);
        for (const RewardItem& line : lines) {
            shown.push_back(line);
            if (!IsPackage(design) || !SwitchOnBenefit(line)) added.push_back(line);
        }
        LogReceipt(lines);
    }
    GrantAndSave(added, {PlayerTable::user_inventory, PurchaseMailUpdate()});
    bool costumes = false;
    for (const RewardItem& line : added) {
        if (line.type != RewardType::costume) continue;
        costumes = true;
        QuestAssistant::Refresh(1, NewbieType::levelup_costume, line.id);
        QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    }
    if (costumes) RefreshCostumes();
    return shown;
}

}  // namespace ember
