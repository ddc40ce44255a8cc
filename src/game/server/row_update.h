#pragma once

#include <optional>

#include "game/server/table_param.h"
#include "rules/player_table.h"

namespace ember {

// One table's share of a save: the given columns or, when only the table is named, whatever waits
// in CurrentUser's change set for it.
struct RowUpdate {
    RowUpdate(PlayerTable table) : table(table) {}
    RowUpdate(PlayerTable table, TableParam param) : table(table), param(std::move(param)) {}

    PlayerTable table;
    std::optional<TableParam> param;
};

}  // namespace ember
