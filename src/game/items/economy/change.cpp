#include "game/items/economy/change.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "base/numbers.h"
#include "game/items/ability_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/costume_item.h"
#include "game/items/weapon_item.h"
#include "game/server/change_log.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/save.h"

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

// The first table that the change touched but may not write. What a change touches is known only once it has
// been made, so each table that loading does not read must be named beforehand, where the refusal still takes
// nothing, and every other table must have been read. Income names nothing and is written later, so it may
// touch only the tables that loading reads: one not read yet is read over what income did to it.
std::optional<PlayerTable> Unwritable(const std::vector<RowUpdate>& known,
                                      const std::vector<RowUpdate>& touched, bool income) {
    for (const RowUpdate& update : touched) {
        if (income ? ReadAtSignIn(update.table)
                   : std::ranges::count(known, update.table, &RowUpdate::table) > 0)
            continue;
        if (!income && ReadAtSignIn(update.table) && CanSave({update})) continue;
        return update.table;
    }
    return std::nullopt;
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

// What the change, and the income made inside it, leave to refresh once it is whole.
struct Refreshing {
    bool abilities = false;
    bool pages = false;
};

Refreshing& Deferred() {
    static Refreshing deferred;
    return deferred;
}

void RefuseNested() {
    // A fault of the game's own: loud where it is tested, while a player's game goes on without it.
#ifdef NDEBUG
    LogWarning("a written change was started inside another, and was refused");
#else
    LogError("a written change was started inside another, and was refused");
#endif
}

}  // namespace

std::optional<Future<bool>> Commit(Change change) {
    const bool income = change.kind == ChangeKind::income;
    if (income && (!change.records.empty() || change.record || !change.paid.receipts.empty() ||
                   !change.paid.grants.empty() || !change.paid.nickname.empty())) {
        LogError("income names rows or redemptions, which only a written change carries");
        return std::nullopt;
    }
    // A written change inside another would hand the gateway columns that the outer one may yet take back,
    // and refresh the pages in the middle of it. Income inside another becomes part of it.
    const bool nested = ChangeLog::Recording();
    if (nested && !income) {
        RefuseNested();
        return std::nullopt;
    }
    const std::vector<RowUpdate> known = KnownTables(change);
    // Income is written later, by the periodic save, which finds its columns queued.
    if (!income && !CanSave(known)) {
        LogWarning("a change was refused: the player's tables have not all been read");
        return std::nullopt;
    }
    if (!CheckPrices(change.prices)) return std::nullopt;

    CurrentUser& user = CurrentUser::main();
    // What income inside a change that was taken back left to refresh went with it.
    if (!nested) Deferred() = {};
    std::vector<RowUpdate> tables;
    bool equipment = false;
    ChangeLog::Announcements announcements;
    {
        // Whatever throws in here, the log takes the change back on the way out.
        ChangeLog log;
        for (const Price& price : change.prices) user.Add(price.item, -price.amount);
        if (change.apply) change.apply();
        tables = Grant(change.goods);
        std::ranges::move(change.records, std::back_inserter(tables));
        if (change.record) std::ranges::move(change.record(), std::back_inserter(tables));
        equipment = std::ranges::any_of(
            tables, [](const RowUpdate& update) { return update.table != PlayerTable::user_inventory; });
        tables = log.Touched(std::move(tables));
        if (const std::optional<PlayerTable> stray = Unwritable(known, tables, income)) {
            // A fault of the game's own, which must neither stand half made nor reach the service.
            LogError("a change touched {} without naming it first, and was taken back", NameOf(*stray));
            log.TakeBack();
            return std::nullopt;
        }
        if (change.found) {
            for (const RewardItem& line : change.goods) {
                if (const std::optional<PlayerTable> table = line.Table())
                    ChangeLog::Announce(user.get_item, {*table, line.id, line.count});
            }
        }
        announcements = log.Keep();
    }

    const Future<bool> saved = income ? Future<bool>::Ready(true) : Save(std::move(tables), change.paid);
    Refreshing& refreshing = Deferred();
    if (change.kind == ChangeKind::act || (income && !change.goods.empty())) {
        refreshing.abilities |= change.kind == ChangeKind::act || equipment;
        refreshing.pages = true;
    }
    // The change that this one is part of announces and refreshes for both, once it is whole. What the
    // listeners change is a change of its own.
    if (nested) return saved;
    const Refreshing wanted = std::exchange(refreshing, {});
    ChangeLog::Raise(announcements);
    if (wanted.abilities) AbilityAssistant::main().Refresh();
    if (wanted.pages) user.refreshed.Raise();
    return saved;
}

}  // namespace ember
