/*
 * Turns the different forms of a save into one list of updates and hands it to the gateway's
 * transaction.
 */
#include "game/server/save.h"

#include <algorithm>

#include "game/server/back_end_assistant.h"

namespace ember {

Future<bool> Save(std::vector<RowUpdate> updates, const platform::Redemptions& paid) {
    return BackEndAssistant::main().Transaction(std::move(updates), paid);
}

Future<bool> Save(std::initializer_list<RowUpdate> updates) {
    return Save(std::vector<RowUpdate>(updates));
}

Future<bool> Save(PlayerTable table) {
    return Save({RowUpdate(table)});
}

Future<bool> Save(PlayerTable table, TableParam param) {
    return Save({RowUpdate(table, std::move(param))});
}

bool CanSave(const std::vector<RowUpdate>& tables) {
    // Checked before main() is used below. Once a gateway exists, an empty list counts as savable.
    if (!BackEndAssistant::Exists()) return false;
    const auto& read = BackEndAssistant::main().indates;
    return std::ranges::all_of(tables, [&](const RowUpdate& update) { return read.contains(update.table); });
}

}  // namespace ember
