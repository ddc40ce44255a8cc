/*
 * Prices and carries out the mixing of limit-break materials. Mix looks up the row with AlloyRow,
 * builds the two prices, and hands Spend a callback that rolls the tries and grants the outcome.
 * The panel uses the small helpers to show the same numbers that Mix charges.
 */
#include "game/equipment/alloy/alloy.h"

#include <cmath>

#include "base/numbers.h"
#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/inventory/inventory_lists.h"
#include "game/items/chance.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/toast.h"

namespace ember {

const MaxupItemDesign* AlloyRow(ItemID material) {
    const MaxupItemDesign* row = ChartAssistant::main().maxup_item.Find(material);
    return row && row->reward_id > 0 ? row : nullptr;
}

int MostTries(const MaxupItemDesign& row, double held) {
    if (row.need_count <= 0 || held <= 0) return 0;
    // Holding 23 pieces with a need of 5 gives 4 tries. Only pieces limit the result; whetstones
    // are left to Spend.
    return Saturate<int>(std::floor(held / row.need_count));
}

double AlloyPrice(const MaxupItemDesign& row, int tries) {
    // The product is taken in double, so many tries cannot overflow an int.
    return static_cast<double>(row.price) * tries;
}

std::optional<AlloyResult> Mix(ItemID material, int tries, double toast_y) {
    const MaxupItemDesign* row = AlloyRow(material);
    if (!row || tries < 1) return std::nullopt;
    const ItemID made{row->reward_id};
    const double pieces = static_cast<double>(row->need_count) * tries;
    const Price material_price{material, pieces,
                               [toast_y] { Toast::Show(toast_y, Phrase("UI/bag/alloytab/mixerror")); }};
    AlloyResult result;
    const auto roll = [&] {
        // Each try rolls on its own and adds to exactly one counter, so made and returned sum to
        // the tries. Ten tries at a need of 5 take 50 pieces; with 3 successes they give 3 of the
        // new material and 7 pieces back.
        for (int i = 0; i < tries; ++i) ++(RollTry(row->probability) ? result.made : result.returned);
        CurrentUser& user = CurrentUser::main();
        user.Add(made, result.made);
        user.Add(material, result.returned);
    };
    if (!Spend({material_price, PriceIn(ItemID::weapon_upgrade, AlloyPrice(*row, tries))}, roll, {})) {
        return std::nullopt;
    }
    // Logged after the spending, so both keep amounts are what is held once the mix is done.
    LogWithLevels("log_weapon_mix_02", {{"weapon_id", static_cast<int>(material)},
                                        {"keep_weapon", HeldAmount(material)},
                                        {"use_weapon", pieces},
                                        {"goods_id", row->reward_id},
                                        {"get_goods", result.made},
                                        {"keep_goods", HeldAmount(made)}});
    return result;
}

}  // namespace ember
