/*
 * Turns the stored raid row into one live record for each level of the chart, and marks levels won
 * by damage alone. Loading builds all the records first and then lays the row's columns over them
 * by level id, so the chart must have been read by then. The records live in CurrentUser, where
 * the running raid changes them too.
 */
#include "game/modes/huge_boss/huge_boss_records.h"

#include <algorithm>
#include <vector>

#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/mode_statistics.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

HugeBossStatistic& RecordOf(int id) {
    for (HugeBossStatistic& record : CurrentUser::main().huge_boss_sessions) {
        if (record.id == id) return record;
    }
    throw BadColumn("there is no such level");
}

}  // namespace

Routine LoadHugeBossRecords() {
    // Records already in memory may hold newer results than the stored row, so a second call
    // leaves them alone.
    if (!CurrentUser::main().huge_boss_sessions.empty()) co_return;
    const StoredRow row = co_await BackEndAssistant::main().GetMyData(PlayerTable::user_hugeboss);
    ReadHugeBossRecords(row);
}

void ReadHugeBossRecords(const StoredRow& row) {
    auto& records = CurrentUser::main().huge_boss_sessions;
    records.Clear(row.reading());
    int position = 0;
    for (const HugeBossDesign& level : ChartAssistant::main().huge_boss)
        records.Emplace(row.reading(), position++, level.id);
    row.ForEachId("st_", [](int id, const TypedColumn& column) {
        // The value is read before the record is touched, so an unreadable one leaves the fresh
        // record as it was. A saved 800 against a boss that now has 500 HP becomes 500.
        const double damage = column.Double();
        HugeBossStatistic& record = RecordOf(id);
        record.Reset();
        record.set_best_damage(std::min(record.boss_hp(), damage));
    });
    row.ForEachId("win_", [](int id, const TypedColumn& column) {
        const bool won = column.Int() != 0;
        RecordOf(id).set_win(won);
    });
    CurrentUser::main().Unqueue(row.reading(), PlayerTable::user_hugeboss);
}

void SaveReachedWins() {
    std::vector<HugeBossStatistic*> reached;
    for (HugeBossStatistic& record : CurrentUser::main().huge_boss_sessions) {
        if (!record.win() && record.best_rate() >= 1) reached.push_back(&record);
    }
    if (reached.empty()) return;
    Commit({.kind = ChangeKind::upkeep,
            .apply =
                [&] {
                    for (HugeBossStatistic* record : reached) record->set_win(true);
                },
            .records = {PlayerTable::user_hugeboss}});
}

}  // namespace ember
