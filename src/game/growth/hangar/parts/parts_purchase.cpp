/*
 * Looks up a part's price and sells the part once, setting ownership inside Spend and logging only
 * after Spend succeeds.
 */
#include "game/growth/hangar/parts/parts_purchase.h"

#include <string>

#include "game/data/chart_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {

std::optional<Price> PartPrice(PartsID id) {
    const ZodoPartsDesign* row = ChartAssistant::main().zodo_parts.Find(static_cast<int>(id));
    if (!row) return std::nullopt;
    return PriceIn(row->purchase_id, row->purchase_count);
}

bool BuyPart(PartsID id) {
    CurrentUser& user = CurrentUser::main();
    const std::optional<Price> price = PartPrice(id);
    // An owned part has to stop here, before Spend could charge for it a second time.
    if (!price || user[id]) return false;
    if (!Spend({*price}, [&] { user.Set(id, true); }, {PlayerTable::user_zodo})) return false;

    const int part = static_cast<int>(id);
    Online::FALog("zodo_parts_unlock", {{std::to_string(part), 1}});
    // The balance is read after the payment: from 500 with a price of 200 it logs 300 and 200.
    LogWithLevels("log_zodo_parts_unlock",
                  {{"parts_id", part}, {"keep_goods", user[price->item]}, {"use_goods", price->amount}});
    return true;
}

}  // namespace ember
