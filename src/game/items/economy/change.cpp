#include "game/items/economy/change.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "base/numbers.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/costume_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/touched_tables.h"

namespace ember {
namespace {

// The tables that the change will write whatever it does; the rest it finds out by making it.
std::vector<RowUpdate> KnownTables(const Change& change) {
    std::vector<RowUpdate> known = change.records;
    if (!change.prices.empty()) known.emplace_back(PlayerTable::user_inventory);
    for (const RewardItem& line : change.goods) {
        if (const std::optional<PlayerTable> table = line.Table()) known.emplace_back(*table);
    }
    return known;
}

// A table that the change named only once it was made, or that it touched without naming it at all, may be
// one that cannot be saved, and by then the change stands in memory. So each table that loading does not read
// must be named beforehand, where the refusal still takes nothing, and the rest must have been read.
void CheckNamed(const std::vector<RowUpdate>& known, const std::vector<RowUpdate>& touched) {
    for (const RowUpdate& update : touched) {
        if (std::ranges::count(known, update.table, &RowUpdate::table) > 0) continue;
        if (ReadAtSignIn(update.table) && CanSave({update})) continue;
        LogError("a change touched {} without naming it first", NameOf(update.table));
    }
}

void AddCopies(EquipmentItem& item, double copies) {
    item.set_real_count(Saturate(item.real_count() + copies));
}

void Credit(const RewardItem& line, PlayerTable table) {
    CurrentUser& user = CurrentUser::main();
    switch (table) {
        case PlayerTable::user_weapon:
            return AddCopies(user[line.id], line.count);
        case PlayerTable::user_accessory:
            return AddCopies(user.GetAccessory(line.id), line.count);
        case PlayerTable::user_costume: {
            CostumeItem& costume = user[CostumeID{line.id}];
            return costume.set_level(std::max(costume.level(), 1));
        }
        default:
            return user.Add(ItemID{line.id}, line.count);
    }
}

// Credits the lines to the live state and names the tables that this changed. A costume that is owned already
// keeps its level; a line that names nothing known is logged and skipped.
std::vector<RowUpdate> Grant(const Rewards& rewards) {
    std::vector<RowUpdate> changed;
    for (const RewardItem& line : rewards) {
        const std::optional<PlayerTable> table = line.Table();
        if (!table) {
            LogWarning("the reward {} of type {} cannot be granted", line.id, static_cast<int>(line.type));
            continue;
        }
        Credit(line, *table);
        if (std::ranges::count(changed, *table, &RowUpdate::table) == 0) changed.emplace_back(*table);
    }
    return changed;
}

}  // namespace

std::optional<Future<bool>> Commit(Change change) {
    const bool income = change.kind == ChangeKind::income;
    if (income && (!change.records.empty() || change.record || !change.paid.receipts.empty() ||
                   !change.paid.grants.empty() || !change.paid.nickname.empty())) {
        LogError("income names rows or redemptions, which only a written change carries");
        return std::nullopt;
    }
    const std::vector<RowUpdate> known = KnownTables(change);
    // Income is written later, by the periodic save, which finds its columns queued.
    if (!income && !CanSave(known)) {
        LogWarning("a change was refused: the player's tables have not all been read");
        return std::nullopt;
    }
    if (!CheckPrices(change.prices)) return std::nullopt;

    std::optional<TouchedTables> touched;
    if (!income) touched.emplace();
    CurrentUser& user = CurrentUser::main();
    for (const Price& price : change.prices) user.Add(price.item, -price.amount);
    if (change.apply) change.apply();
    std::vector<RowUpdate> tables = Grant(change.goods);
    if (change.found) {
        for (const RewardItem& line : change.goods) {
            if (const std::optional<PlayerTable> table = line.Table())
                user.get_item.Raise({*table, line.id, line.count});
        }
    }
    std::ranges::move(change.records, std::back_inserter(tables));
    if (change.record) std::ranges::move(change.record(), std::back_inserter(tables));

    const bool equipment = std::ranges::any_of(
        tables, [](const RowUpdate& update) { return update.table != PlayerTable::user_inventory; });
    Future<bool> saved = Future<bool>::Ready(true);
    if (touched) {
        tables = touched->After(std::move(tables));
        CheckNamed(known, tables);
        saved = Save(std::move(tables), change.paid);
    }
    if (change.kind == ChangeKind::upkeep || (income && change.goods.empty())) return saved;
    if (change.kind == ChangeKind::act || equipment) AbilityAssistant::main().Refresh();
    user.refreshed.Raise();
    return saved;
}

}  // namespace ember
