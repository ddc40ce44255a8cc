#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// The player tables: one row of typed columns for each player and table.

Reply GetOwnRow(Context& context);
Reply InsertOwnRow(Context& context);
// Applies a list of row updates, and redeems the receipts and grants they pay out: all or nothing.
Reply WriteOwnRows(Context& context);

struct StoredRow {
    std::string in_date;
    Json columns;
};

// These refuse a table that is not a player table.
std::optional<StoredRow> ReadRow(Database& db, std::int64_t account, std::string_view table);
// The row, inserted empty when there is none.
StoredRow EnsureRow(Database& db, std::int64_t account, std::string_view table, Ticks now);
// Refuses unless `in_date` is the key of the account's row and the columns are well formed.
void MergeColumns(Database& db, std::int64_t account, std::string_view table, std::string_view in_date,
                  const Json& columns);

}  // namespace ember::backend
