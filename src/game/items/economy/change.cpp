#include "game/items/economy/change.h"

#include <algorithm>
#include <iterator>

#include "base/log.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/touched_tables.h"
#include "game/ui/widgets/item_counter.h"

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

}  // namespace

std::optional<Future<bool>> Commit(Change change) {
    if (!CanSave(KnownTables(change))) {
        LogWarning("a change was refused: the player's tables have not all been read");
        return std::nullopt;
    }
    if (!CheckPrices(change.prices)) return std::nullopt;

    const TouchedTables touched;
    CurrentUser& user = CurrentUser::main();
    for (const Price& price : change.prices) user.Add(price.item, -price.amount);
    if (change.apply) change.apply();
    std::vector<RowUpdate> tables = Grant(change.goods);
    std::ranges::move(change.records, std::back_inserter(tables));
    if (change.record) std::ranges::move(change.record(), std::back_inserter(tables));

    Future<bool> saved = Save(touched.After(std::move(tables)), change.paid);
    AbilityAssistant::main().Refresh();
    ItemCounter::refresh.Raise();
    return saved;
}

}  // namespace ember
