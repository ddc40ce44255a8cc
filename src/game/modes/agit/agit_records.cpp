/*
 * Rebuilds the player's agit records from the stored row, unless they are loaded already. One
 * record per stage design goes in first and the row's kill flags are laid over it, so a stage
 * without a column still has a record.
 */
#include "game/modes/agit/agit_records.h"

#include "game/data/chart_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {

Routine LoadAgitRecords() {
    if (!CurrentUser::main().agit_sessions.empty()) co_return;
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_agit);
    ReadAgitRecords(row);
}

void ReadAgitRecords(const StoredRow& row) {
    auto& records = CurrentUser::main().agit_sessions;
    records.Clear(row.reading());
    for (const AgitStageDesign& stage : ChartAssistant::main().agit_stage)
        records.Emplace(row.reading(), stage.id, stage.id);
    row.ForEachId("st_", [&records](int stage_id, const TypedColumn& column) {
        AgitStatistic* record = records.Find(stage_id);
        if (!record) throw BadColumn("there is no such stage");
        const std::vector<TypedColumn> flags = column.Split(record->kill().size());
        // The flags are gathered in a local array, so one that cannot be read leaves the record as
        // it was.
        std::array<bool, 3> kill{};
        for (std::size_t i = 0; i < kill.size(); ++i) kill[i] = flags[i].Int() != 0;
        record->set_kill(kill);
    });
    CurrentUser::main().Unqueue(row.reading(), PlayerTable::user_agit);
}

}  // namespace ember
