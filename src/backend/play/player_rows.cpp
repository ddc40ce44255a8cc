#include "backend/play/player_rows.h"

#include <algorithm>
#include <vector>

#include "backend/play/grants.h"
#include "backend/play/receipts.h"
#include "backend/storage/settings.h"
#include "base/numbers.h"
#include "rules/player_table.h"

namespace ember::backend {
namespace {

constexpr std::size_t kLongestColumnName = 128;
constexpr std::size_t kMaxRedemptions = 1000;

bool IsTypedValue(const Json& column) {
    if (!column.is_object() || column.size() != 1) return false;
    const std::string& type = column.begin().key();
    const Json& value = column.front();
    if (type == "S") return value.is_string();
    if (type == "N") return value.is_string() && TryParse<double>(value.get_ref<const std::string&>());
    const bool is_container = (type == "L" && value.is_array()) || (type == "M" && value.is_object());
    return is_container && std::all_of(value.begin(), value.end(), IsTypedValue);
}

void CheckColumn(const std::string& name, const Json& value) {
    if (name.empty() || name.size() > kLongestColumnName || name == "inDate" || name == "owner_inDate") {
        throw BadRequest("a column has a name that cannot be used");
    }
    if (!IsTypedValue(value)) throw BadRequest("a column is not a typed value");
}

Refusal NotYourRow() {
    return NotFound("you have no such row");
}

std::int64_t StoredBytes(Database& db, std::int64_t account) {
    return db.Int("SELECT sum(bytes) FROM player_rows WHERE account = ?", account).value_or(0);
}

}  // namespace

std::optional<std::string> RowKey(Database& db, std::int64_t account, std::string_view table) {
    if (!EnumFromName<PlayerTable>(table)) throw NotFound("no such table");
    return db.Text("SELECT in_date FROM player_rows WHERE account = ? AND name = ?", account, table);
}

std::optional<StoredRow> ReadRow(Database& db, std::int64_t account, std::string_view table) {
    auto in_date = RowKey(db, account, table);
    if (!in_date) return std::nullopt;
    StoredRow row{std::move(*in_date), Json::object()};
    Query columns = db.Select("SELECT column_name, value FROM player_columns WHERE account = ? AND name = ?",
                              account, table);
    while (columns.Next()) row.columns[columns.Text(0)] = Json::parse(columns.Text(1));
    return row;
}

std::string EnsureRow(Database& db, std::int64_t account, std::string_view table, Ticks now) {
    if (auto key = RowKey(db, account, table)) return std::move(*key);
    std::string key = NewKey(db, now);
    db.Run("INSERT INTO player_rows (account, name, in_date) VALUES (?, ?, ?)", account, table, key);
    return key;
}

// Only the columns whose values change are written, so a write costs what it sends and not what the row
// holds. A row, and all of an account's rows, may shrink from beyond their bounds but not grow there. Each
// column sent is looked up, and each that changes written in place or added, by statements prepared once:
// that costs less than building a list for one statement to take apart.
void MergeColumns(Database& db, std::int64_t account, std::string_view table, std::string_view in_date,
                  const Json& columns) {
    if (!EnumFromName<PlayerTable>(table)) throw NotFound("no such table");
    std::int64_t before = 0;
    {
        Query row = db.Select("SELECT in_date, bytes FROM player_rows WHERE account = ? AND name = ?",
                              account, table);
        if (!row.Next() || row.Text(0) != in_date) throw NotYourRow();
        before = row.Int(1);
    }
    // Each changed column's name, new text and whether it is stored already, so that it is changed in place.
    struct Change {
        std::string_view name;
        std::string text;
        bool is_stored = false;
    };
    std::vector<Change> changed;
    std::int64_t bytes = before;
    for (const auto& [name, value] : columns.items()) {
        CheckColumn(name, value);
        std::string text = value.dump();
        if (std::ssize(name) + std::ssize(text) > kMaxColumnBytes) throw TooLarge("a column is too large");
        Query stored =
            db.Select("SELECT value FROM player_columns WHERE account = ? AND name = ? AND column_name = ?",
                      account, table, name);
        const bool is_stored = stored.Next();
        const std::string_view old_text = is_stored ? stored.View(0) : std::string_view();
        if (is_stored && old_text == text) continue;
        bytes +=
            std::ssize(name) + std::ssize(text) - (is_stored ? std::ssize(name) + std::ssize(old_text) : 0);
        changed.push_back({name, std::move(text), is_stored});
    }
    if (changed.empty()) return;
    if (bytes > before && bytes > kMaxRowBytes) throw TooLarge("the row would be too large");
    for (const auto& [name, text, is_stored] : changed) {
        if (is_stored) {
            db.Run("UPDATE player_columns SET value = ? WHERE account = ? AND name = ? AND column_name = ?",
                   text, account, table, name);
        } else {
            db.Run("INSERT INTO player_columns VALUES (?, ?, ?, ?)", account, table, name, text);
        }
    }
    if (bytes == before) return;
    db.Run("UPDATE player_rows SET bytes = ? WHERE account = ? AND name = ?", bytes, account, table);
    if (bytes > before && StoredBytes(db, account) > kMaxAccountBytes) {
        throw TooLarge("the account holds too much");
    }
}

Reply GetOwnRow(Context& context) {
    Json rows = Json::array();
    if (auto row = ReadRow(context.db, context.player.account, context.arguments.Text("table"))) {
        row->columns["inDate"] = TextColumn(row->in_date);
        row->columns["owner_inDate"] = TextColumn(context.player.in_date);
        rows.push_back(std::move(row->columns));
    }
    return Answer({{"rows", std::move(rows)}});
}

Reply InsertOwnRow(Context& context) {
    const std::int64_t account = context.player.account;
    const std::string& table = context.arguments.Text("table");
    if (const auto key = RowKey(context.db, account, table)) return Answer({{"inDate", *key}}, 208);
    const std::string in_date = EnsureRow(context.db, account, table, context.now);
    MergeColumns(context.db, account, table, in_date, context.arguments.Object("columns"));
    return Answer({{"inDate", in_date}}, 201);
}

Reply WriteOwnRows(Context& context) {
    if (context.is_repeat) return Done();
    const Json& updates = context.arguments.List("updates", kMaxUpdates);
    std::size_t columns = 0;
    for (const Json& entry : updates) columns += Arguments(entry).Object("columns").size();
    if (columns > kMaxColumnsAWrite) throw TooLarge("a write changes too many columns");
    for (const Json& entry : updates) {
        const Arguments update(entry);
        if (update.Text("owner_inDate") != context.player.in_date) throw NotYourRow();
        MergeColumns(context.db, context.player.account, update.Text("table"), update.Text("inDate"),
                     update.Object("columns"));
    }
    for (const std::string& receipt : context.arguments.Texts("receipts", kMaxRedemptions)) {
        RedeemReceipt(context, receipt);
    }
    for (const std::string& grant : context.arguments.Texts("grants", kMaxRedemptions)) {
        RedeemGrant(context, grant);
    }
    return Done();
}

}  // namespace ember::backend
