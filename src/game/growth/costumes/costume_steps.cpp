/*
 * Holds the rules for listing, pricing, buying, levelling and wearing costumes, apart from the
 * pages that call them. Each action checks its conditions first, then saves through Spend or
 * Commit, and after that plays its sound; buying and levelling also write their logs. A refusal
 * returns false before any sound or log, so callers can tie their own effects to the result.
 */
#include "game/growth/costumes/costume_steps.h"

#include <algorithm>
#include <string>

#include "base/numbers.h"
#include "game/battle/rule/rule.h"
#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/core/session.h"
#include "game/data/chart_assistant.h"
#include "game/growth/costumes/costume_cell.h"
#include "game/items/ability_assistant.h"
#include "game/items/costume_item.h"
#include "game/items/economy/change.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

CostumeItem& Costume(CostumeID id) {
    return CurrentUser::main()[id];
}

// Has to run after the payment: keep_goods is then the balance that is left, and costume_lv the
// level just reached. `level` adds the level and the material, which a purchase leaves out.
void Log(const char* event, const CostumeItem& costume, ItemID paid_in, double paid, bool level) {
    CurrentUser& user = CurrentUser::main();
    std::vector<AnalyticsParameter> parameters = {{"char_lv", user.total_rir_level()},
                                                  {"account_lv", user.account_level()},
                                                  {"costume_id", costume.id}};
    if (level) {
        parameters.push_back({"costume_lv", costume.level()});
        parameters.push_back({"goods_id", static_cast<int>(paid_in)});
    }
    parameters.push_back({"keep_goods", user[paid_in]});
    parameters.push_back({"use_goods", paid});
    Online::BigQueryLog(event, std::move(parameters));
}

}  // namespace

// Two passes put the free costumes ahead of the owned shop ones before the sort. With places free
// 2, free 5 and shop 2, the grid reads free 2, shop 2, free 5.
std::vector<CostumeID> CostumeGrid() {
    std::vector<const CostumeDesign*> rows;
    const auto& table = ChartAssistant::main().costume;
    for (const CostumeDesign& row : table) {
        if (row.type == CostumeType::free) rows.push_back(&row);
    }
    for (const CostumeDesign& row : table) {
        // Ownership is looked up for shop rows alone; a free costume is listed whether it is owned
        // or not.
        if (row.type == CostumeType::purchase && Costume(CostumeID{row.id}).retention()) rows.push_back(&row);
    }
    // Equal places keep the free costumes before the bought ones.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CostumeDesign* a, const CostumeDesign* b) { return a->order < b->order; });
    std::vector<CostumeID> grid;
    for (const CostumeDesign* row : rows) grid.push_back(CostumeID{row->id});
    return grid;
}

int OwnedCostumeCount() {
    return static_cast<int>(
        std::ranges::count_if(CurrentUser::main().costume_inventory,
                              [](const CostumeItem& costume) { return costume.retention(); }));
}

Price CostumePurchasePrice(CostumeID id) {
    const CostumeDesign& design = Costume(id).costume_design();
    return PriceIn(design.purchase_id, design.purchase_count);
}

Price CostumeLevelPrice(CostumeID id, ItemID material) {
    // The buttons are disabled while the price is short, so a shortage needs no answer.
    if (material == ItemID::super_core) return {ItemID::super_core, 1, [] {}};
    return {ItemID::core, Costume(id).core_price(), [] {}};
}

std::string CostumePriceText(double amount) {
    // Drops the fraction and holds the amount within 64 bits before it is printed, so 1500.0
    // becomes 1500 and a huge price cannot overflow the conversion.
    return std::to_string(Saturate<std::int64_t>(amount));
}

bool BuyCostume(CostumeID id) {
    CostumeItem& costume = Costume(id);
    const CostumeDesign& design = costume.costume_design();
    // Costume 0 is refused here along with owned and shop costumes, before the selection is
    // touched.
    if (costume.retention() || design.type != CostumeType::free || design.id == 0) return false;
    // The selection moves before the payment, so it names this costume even if Spend refuses. The
    // purchased pop-up reads it afterwards.
    CostumeCell::selected = costume.id;
    const Price price = CostumePurchasePrice(id);
    // Owning starts at level 1. The level is set inside Spend's callback so that it is saved
    // together with the price.
    if (!Spend({price}, [&] { costume.set_level(1); }, {PlayerTable::user_costume})) return false;

    PlaySound("levelup");
    Online::FALog("costume_buy", {{std::to_string(costume.id), 1}});
    Log("log_costume_buy", costume, price.item, price.amount, false);
    return true;
}

bool LevelUpCostume(CostumeID id, ItemID material) {
    CostumeItem& costume = Costume(id);
    if (!costume.retention() || costume.is_max_level()) return false;
    const Price price = CostumeLevelPrice(id, material);
    // Worked out before the payment, so the callback writes a fixed target: a costume at level 4
    // is set to 5.
    const int level = costume.level() + 1;
    if (!Spend({price}, [&] { costume.set_level(level); }, {PlayerTable::user_costume})) return false;

    PlaySound("levelup");
    QuestAssistant::Refresh(1, NewbieType::levelup_costume, costume.id);
    QuestAssistant::Refresh(0, NewbieType::rir_level_up);
    Online::FALog("costume_lvup", {{std::to_string(costume.id), 1}});
    Log("log_costume_levelup", costume, price.item, price.amount, true);
    // A super core is no step of the costume tutorial.
    if (material == ItemID::core) Project::on_complete_tutorial.Raise();
    return true;
}

bool WearCostume(CostumeID id) {
    const Session& session = Session::current();
    CurrentUser& user = CurrentUser::main();
    const CostumeItem& costume = Costume(id);
    // Wearing the same costume again stops here, which spares a save, a sound and a change in the
    // fight.
    if (!session.is_playing || !costume.retention() || user.costume_id() == costume.id) return false;
    Commit({.apply = [&] { user.set_costume_id(costume.id); }});

    PlaySound("equip");
    // The fight is told after the worn id has been committed, so it can pick up the new costume.
    // There may be no rule at this moment, hence the test.
    if (IRule* rule = session.rule.get()) rule->ChangeRir();
    return true;
}

}  // namespace ember
