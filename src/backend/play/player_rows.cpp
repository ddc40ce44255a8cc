#include "backend/play/player_rows.h"

#include <algorithm>
#include <map>

#include "backend/play/grants.h"
#include "backend/play/receipts.h"
#include "backend/storage/settings.h"
#include "base/numbers.h"
#include "rules/player_table.h"

namespace ember::backend {
namespace {

constexpr std::size_t kLongestColumnName = 128;
constexpr std::size_t kMaxUpdates = 64;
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
// holds. A row, and all of an account's rows, may shrink from beyond their bounds but not grow there. The
// stored values of the columns sent are read in one statement, and those that change written in another.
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
    if (columns.empty()) return;
    // By name, each column's new text and then what is stored.
    std::map<std::string_view, std::pair<std::string, std::optional<std::string>>> sent;
    Json names = Json::array();
    for (const auto& [name, value] : columns.items()) {
        CheckColumn(name, value);
        std::string text = value.dump();
        if (std::ssize(name) + std::ssize(text) > kMaxColumnBytes) throw TooLarge("a column is too large");
        sent[name].first = std::move(text);
        names.push_back(name);
    }
    {
        Query stored = db.Select(
            "SELECT column_name, value FROM player_columns WHERE account = ? AND name = ? AND "
            "column_name IN (SELECT value FROM json_each(?))",
            account, table, names.dump());
        while (stored.Next()) sent.find(stored.Text(0))->second.second = stored.Text(1);
    }
    std::int64_t bytes = before;
    Json changed = Json::object();
    for (auto& [name, values] : sent) {
        auto& [text, stored] = values;
        if (stored == text) continue;
        bytes += std::ssize(name) + std::ssize(text) - (stored ? std::ssize(name) + std::ssize(*stored) : 0);
        if (bytes > before && bytes > kMaxRowBytes) throw TooLarge("the row would be too large");
        changed[std::string(name)] = std::move(text);
    }
    if (changed.empty()) return;
    db.Run("INSERT OR REPLACE INTO player_columns SELECT ?, ?, key, value FROM json_each(?)", account, table,
           changed.dump());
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
