#include "game/items/economy/spending.h"

#include <map>

#include "game/core/localization_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/reward_item.h"
#include "game/server/current_user.h"
#include "game/ui/toast.h"

namespace ember {

bool Price::CanBePaid() const {
    return amount == 0 || (amount > 0 && CurrentUser::main()[item] >= amount);
}

bool CheckPrices(const std::vector<Price>& prices) {
    // Two prices in one item must be met together.
    std::map<ItemID, double> totals;
    for (const Price& price : prices) {
        if (price.CanBePaid() && Price{price.item, totals[price.item] += price.amount}.CanBePaid()) continue;
        if (price.when_short) {
            price.when_short();
        } else {
            Toast::Show(0, Phrase("economy/not_enough", RewardItem::Goods(price.item, 0).Name()));
        }
        return false;
    }
    return true;
}

bool Spend(const std::vector<Price>& prices, const std::function<void()>& apply,
           std::vector<RowUpdate> tables) {
    if (!CheckPrices(prices)) return false;
    for (const Price& price : prices) CurrentUser::main().Add(price.item, -price.amount);
    apply();
    tables.emplace(tables.begin(), PlayerTable::user_inventory);
    Save(std::move(tables));
    AbilityAssistant::main().Refresh();
    CurrentUser::main().refreshed.Raise();
    return true;
}

}  // namespace ember
