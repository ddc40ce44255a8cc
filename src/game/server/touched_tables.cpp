/*
 * Copies the waiting columns of the player's tables at construction and compares them with the
 * live ones later, to list the tables that a save must include.
 */
#include "game/server/touched_tables.h"

#include <algorithm>

#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {

TouchedTables::TouchedTables() {
    CurrentUser& user = CurrentUser::main();
    for (const auto& [table, name] : EnumNames(PlayerTable{})) {
        // A copy, because the live set goes on changing. A table without a pending set is not
        // noted, so `After` cannot add it.
        if (const TableParam* pending = user.PendingParam(table)) before_.emplace_back(table, *pending);
    }
}

std::vector<RowUpdate> TouchedTables::After(std::vector<RowUpdate> named) const {
    // A table may be named twice, bare (its waiting set) and with columns: the gateway takes both.
    std::vector<RowUpdate> touched = std::move(named);
    CurrentUser& user = CurrentUser::main();
    for (const auto& [table, earlier] : before_) {
        const TableParam* pending = user.PendingParam(table);
        // Names and values both count: a column put back to its earlier value is no change, one
        // that has left the set is.
        if (!pending || *pending == earlier) continue;
        if (std::ranges::count(touched, table, &RowUpdate::table) == 0) touched.emplace_back(table);
    }
    return touched;
}

bool CanSave(const std::vector<RowUpdate>& tables) {
    const auto& read = BackEndAssistant::main().indates;
    return std::ranges::all_of(tables, [&](const RowUpdate& update) { return read.contains(update.table); });
}

}  // namespace ember
