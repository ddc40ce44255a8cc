/*
 * Prices, checks and carries out the three actions on a mech costume. Each action asks its Can
 * function first. Buying and levelling then fix the price from the costume's present level and
 * hand price and change to Spend in one call; they log only after Spend succeeds, so the log sees
 * the state after payment. Wearing costs nothing and goes through Commit, after which the mech on
 * show is told to redraw.
 */
#include "game/growth/hangar/costumes/zodo_costume_steps.h"

#include <algorithm>
#include <string>

#include "game/battle/rule/rule.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/row_lookup.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

ZodoCostumeItem& Costume(ZodoCostumeID id) {
    return CurrentUser::main()[id];
}

// Must run after the payment, because keep_goods is the balance left: from 500 with a price of 200
// it logs 300 and 200. The caller's own values are taken by copy and end up between costume_id and
// the two amounts.
void Report(const std::string& event, ZodoCostumeID id, const Price& paid, LogParameters own) {
    const int costume = static_cast<int>(id);
    Online::FALog(event, {{std::to_string(costume), 1}});
    own.insert(own.begin(), platform::AnalyticsParameter("costume_id", costume));
    own.emplace_back("keep_goods", CurrentUser::main()[paid.item]);
    own.emplace_back("use_goods", paid.amount);
    LogWithLevels("log_" + event, own);
}

}  // namespace

bool ZodoCostumesUsable() {
    return AbilityAssistant::main().zodo_unlock();
}

Price ZodoCostumePurchasePrice(ZodoCostumeID id) {
    // A costume without its row is never given away.
    const ZodoCostumeDesign* row = ExpectRow(ChartAssistant::main().zodo_costume, static_cast<int>(id));
    // The amount marks the costume as not for sale, and CanBuyZodoCostume tests for exactly this
    // value. The empty function means that a shortage leads nowhere.
    if (!row) return {ItemID::cash, kUnaffordable, [] {}};
    return PriceIn(row->purchase_id, row->purchase_count);
}

Price ZodoCostumeLevelPrice(ZodoCostumeID id) {
    const ZodoCostumeItem& costume = Costume(id);
    const int level = costume.level();
    // At the last level the target stays where it is: level 10 of 10 asks for the price from 10 to
    // 10, not to a level 11.
    const int next = std::min(level + 1, costume.costume_design().max_level);
    return PriceIn(ItemID::special_dungeon_02, costume.GetPrice(level, next));
}

bool CanBuyZodoCostume(ZodoCostumeID id) {
    return ZodoCostumesUsable() && !Costume(id).retention() &&
           ZodoCostumePurchasePrice(id).amount < kUnaffordable;
}

bool CanLevelUpZodoCostume(ZodoCostumeID id) {
    const ZodoCostumeItem& costume = Costume(id);
    return ZodoCostumesUsable() && costume.retention() && !costume.is_max_level();
}

bool CanWearZodoCostume(ZodoCostumeID id) {
    return ZodoCostumesUsable() && Costume(id).retention() &&
           CurrentUser::main().zodo_costume_id() != static_cast<int>(id);
}

bool BuyZodoCostume(ZodoCostumeID id) {
    if (!CanBuyZodoCostume(id)) return false;
    ZodoCostumeItem& costume = Costume(id);
    const Price price = ZodoCostumePurchasePrice(id);
    // Level 1 is all that a purchase writes; the worn costume's id is left alone.
    if (!Spend({price}, [&] { costume.set_level(1); }, {PlayerTable::user_zodo})) return false;
    // Bought is not worn: the player chooses that on the list.
    Report("zodo_costume", id, price, {});
    return true;
}

bool LevelUpZodoCostume(ZodoCostumeID id) {
    if (!CanLevelUpZodoCostume(id)) return false;
    ZodoCostumeItem& costume = Costume(id);
    const int level = costume.level() + 1;
    // Taken before Spend, since the price depends on the present level. From level 4 it is the
    // price of 4 to 5, and 5 is both set and logged.
    const Price price = ZodoCostumeLevelPrice(id);
    if (!Spend({price}, [&] { costume.set_level(level); }, {PlayerTable::user_zodo})) return false;
    Report("zodo_costume_up", id, price, {{"costume_lv", level}});
    return true;
}

bool WearZodoCostume(ZodoCostumeID id) {
    if (!CanWearZodoCostume(id)) return false;
    // The fight is taking one mech away and bringing the other: a new look now would be lost or doubled.
    IRule* rule = IRule::Current();
    if (rule && rule->swapping_zodo) return false;
    // The id has to be stored before the redraws below, because neither of them is told which
    // costume was chosen.
    Commit({.apply = [id] { CurrentUser::main().set_zodo_costume_id(static_cast<int>(id)); },
            .records = {PlayerTable::user_zodo}});
    const AbilityAssistant& ability = AbilityAssistant::main();
    // A mech that stands apart takes the new look when it next combines; its parts take its colours at once.
    if (ability.is_zodo_combine) {
        Project::on_swap_zodo.Raise(true);
    } else if (rule) {
        rule->DressParts();
    }
    return true;
}

}  // namespace ember
