#pragma once

#include <string>

#include "base/signal.h"
#include "game/server/change_log.h"
#include "game/server/player_change.h"
#include "game/server/reading.h"
#include "game/server/table_param.h"
#include "rules/player_table.h"

namespace ember {

// The player's share of one of its tables: the columns of it that wait to be saved. Each of the player's
// tables has one type made from this (`Player...`, in the files *_records.h, one for each family of
// tables), which owns the table's columns: what can be changed of them is changed through its functions,
// which queue the column. The records of one kind (`WeaponItem`, ...) queue their own columns in their table
// through `CurrentUser::Queue`. What queues nothing takes a `Reading`, which only loading has (reading.h).
// `CurrentUser` is the whole of them.
class TableRecord {
public:
    explicit TableRecord(PlayerTable table) : table_(table) {}
    TableRecord(const TableRecord&) = delete;
    TableRecord& operator=(const TableRecord&) = delete;

    PlayerTable table() const { return table_; }

    // The columns that wait to be saved. A save takes them (save.h).
    const TableParam& pending() const { return pending_; }
    // Loading forgets what setting the stored values queued, all of it or one column.
    void Unqueue(Reading) { pending_.Clear(); }
    void Unqueue(Reading, const std::string& column) { pending_.Remove(column); }

    // Queues a column of the record `id` (0 for the table's own columns) and announces the change, once the
    // change that it is part of is whole.
    void Queue(int id, std::string column, TypedColumn value, double change = 0) {
        if (ChangeLog::Recording()) ChangeLog::BeforeQueue(*this);
        pending_.Set(std::move(column), std::move(value));
        if (announce_) ChangeLog::Announce(*announce_, {table_, id, change});
    }

    // Where the changes are announced; the player sets it.
    void AnnounceOn(Signal<const PlayerChange&>& changed) { announce_ = &changed; }

private:
    // The gateway takes the columns that it saves, which leave the set, and a refused change puts the set
    // back as it was.
    friend class BackEndAssistant;
    friend class ChangeLog;
    TableParam& queue() { return pending_; }

    PlayerTable table_;
    TableParam pending_;
    Signal<const PlayerChange&>* announce_ = nullptr;
};

}  // namespace ember
