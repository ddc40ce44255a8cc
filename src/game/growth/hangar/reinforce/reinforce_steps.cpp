/*
 * Raises the mech's stats and breaks its limit, two steps that wait for each other: a stat stops
 * at the limit_level of the limit-break, and the next limit-break waits for a named stat to reach
 * a count. Both follow one course: check, price, Spend, then log. The checks leave the balance
 * out, so a shortage is found by Spend.
 */
#include "game/growth/hangar/reinforce/reinforce_steps.h"

#include <algorithm>
#include <string>

#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

ZodoSkillItem& Stat(ZodoSkillID id) {
    return CurrentUser::main()[id];
}

ZodoMaxupItem& Maxup() {
    return CurrentUser::main().zodo_maxup_item();
}

}  // namespace

Price StatPrice(ZodoSkillID id) {
    const ZodoSkillItem& stat = Stat(id);
    // At the last level the price is asked from that level to itself, never past the end.
    const int next = std::min(stat.level() + 1, stat.stat_design().max_level);
    return PriceIn(ItemID::special_dungeon_02, stat.GetPrice(stat.level(), next));
}

bool CanRaiseStat(ZodoSkillID id) {
    const ZodoSkillItem& stat = Stat(id);
    // The lower of the two ceilings decides: with a cap of 20 and a last level of 100, a stat at
    // 19 can be raised and one at 20 cannot.
    return AbilityAssistant::main().zodo_unlock() && stat.level() < Maxup().limit_level() &&
           stat.level() < stat.stat_design().max_level;
}

bool RaiseStat(ZodoSkillID id) {
    if (!CanRaiseStat(id)) return false;
    ZodoSkillItem& stat = Stat(id);
    // The price must be taken before the raise, because it is worked out from the stat's present
    // level.
    const Price price = StatPrice(id);
    if (!Spend({price}, [&] { stat.set_level(stat.level() + 1); }, {PlayerTable::user_zodo})) return false;

    const int stat_id = static_cast<int>(id);
    Online::FALog("zodo_stat", {{std::to_string(stat_id), 1}});
    LogWithLevels("log_zodo_stat", {{"stat_id", stat_id},
                                    {"stat_lv", stat.level()},
                                    {"keep_goods", CurrentUser::main()[price.item]},
                                    {"use_goods", price.amount}});
    return true;
}

Price LimitBreakPrice() {
    return PriceIn(ItemID::cash, Maxup().price());
}

bool CanLimitBreak() {
    const ZodoMaxupItem& maxup = Maxup();
    // Completion is tested first, so that the row is read only while a limit-break is left to do.
    if (maxup.is_complete()) return false;
    const ZodoMaxUpDesign& row = maxup.design();
    return row.id > 0 && Stat(row.unlock_stat_id).level() >= row.unlock_stat_count;
}

bool LimitBreak() {
    if (!CanLimitBreak()) return false;
    ZodoMaxupItem& maxup = Maxup();
    const Price price = LimitBreakPrice();
    if (!Spend({price}, [&] { maxup.set_level(maxup.level() + 1); }, {PlayerTable::user_zodo})) return false;

    // The level is read after the raise, so going from 2 to 3 logs 3.
    Online::FALog("zodo_maxup", {{std::to_string(maxup.level()), 1}});
    LogWithLevels("log_zodo_maxup", {{"maxup_id", maxup.level()},
                                     {"keep_goods", CurrentUser::main()[price.item]},
                                     {"use_goods", price.amount}});
    return true;
}

}  // namespace ember
