#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// The player tables: one row of typed columns for each player and table.

// In bytes of names and JSON values. A player who owns everything at its highest level has 346 columns
// in 6,656 bytes: 36 bytes in its largest column and 1,815 in its largest row, "user_weapon". Its largest
// save, with every goods held and every mode's records at their best, carries 579 columns in 16 updates and
// 16,120 bytes. The bounds leave room for the game to grow; those of a write, which bound what one costs,
// twice that save's at least.
inline constexpr std::int64_t kMaxColumnBytes = 4 << 10;
inline constexpr std::int64_t kMaxRowBytes = 32 << 10;
inline constexpr std::int64_t kMaxAccountBytes = 256 << 10;
inline constexpr std::size_t kMaxColumnsAWrite = 1280;
inline constexpr std::size_t kMaxUpdates = 64;
// The body of a write: the whole account, and a row's bound for the JSON around it.
inline constexpr std::size_t kMaxWriteBytes = kMaxAccountBytes + 2 * kMaxRowBytes;

Reply GetOwnRow(Context& context);
Reply InsertOwnRow(Context& context);
// Applies a list of row updates, and redeems the receipts and grants they pay out: all or nothing.
Reply WriteOwnRows(Context& context);

// The JSON texts of the columns that a body brings, worked out where the body is parsed, on a connection's
// thread, so that the writer does not have to: for each object of columns, by where it lies in the body,
// each column's text in order, or none for one that is not a typed value.
class ColumnTexts {
public:
    using Texts = std::vector<std::optional<std::string>>;
    ColumnTexts() = default;
    // Of the objects of columns that a write, a new row or a score brings.
    explicit ColumnTexts(const Json& body);
    // Null for an object that is not the body's.
    const Texts* Of(const Json& columns) const;

private:
    void Add(const Json& columns);
    std::unordered_map<const Json*, Texts> texts_;
};

struct StoredRow {
    std::string in_date;
    Json columns;
};

// These refuse a table that is not a player table.
std::optional<std::string> RowKey(Database& db, std::int64_t account, std::string_view table);
std::optional<StoredRow> ReadRow(Database& db, std::int64_t account, std::string_view table);
// The row's key; the row is inserted empty when there is none.
std::string EnsureRow(Database& db, std::int64_t account, std::string_view table, Ticks now);
// Refuses unless `in_date` is the key of the account's row and the columns are well formed. The writer's
// rows are kept in `recent`; another connection keeps none. The columns' texts are taken from `texts` when
// it has them.
void MergeColumns(Database& db, RecentRows& recent, std::int64_t account, std::string_view table,
                  std::string_view in_date, const Json& columns, const ColumnTexts* texts = nullptr);
void MergeColumns(Database& db, std::int64_t account, std::string_view table, std::string_view in_date,
                  const Json& columns);

}  // namespace ember::backend
