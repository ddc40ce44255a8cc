#include "game/server/save.h"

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

}  // namespace ember
