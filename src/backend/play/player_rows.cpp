#include "backend/play/player_rows.h"

#include <algorithm>

#include "backend/play/grants.h"
#include "backend/play/receipts.h"
#include "backend/storage/settings.h"
#include "base/numbers.h"

namespace ember::backend {
namespace {

constexpr std::size_t kMaxRowBytes = 256 << 10;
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

}  // namespace

std::optional<StoredRow> ReadRow(Database& db, std::int64_t account, std::string_view table) {
    if (std::ranges::count(protocol::kPlayerTables, table) == 0) throw NotFound("no such table");
    Query row =
        db.Select("SELECT in_date, columns FROM player_rows WHERE account = ? AND name = ?", account, table);
    if (!row.Next()) return std::nullopt;
    return StoredRow{row.Text(0), Json::parse(row.Text(1))};
}

StoredRow EnsureRow(Database& db, std::int64_t account, std::string_view table, Ticks now) {
    if (auto row = ReadRow(db, account, table)) return std::move(*row);
    StoredRow row{NewKey(db, now), Json::object()};
    db.Run("INSERT INTO player_rows VALUES (?, ?, ?, '{}')", account, table, row.in_date);
    return row;
}

void MergeColumns(Database& db, std::int64_t account, std::string_view table, std::string_view in_date,
                  const Json& columns) {
    auto row = ReadRow(db, account, table);
    if (!row || row->in_date != in_date) throw NotYourRow();
    if (columns.empty()) return;
    for (const auto& [name, value] : columns.items()) {
        CheckColumn(name, value);
        row->columns[name] = value;
    }
    const std::string text = row->columns.dump();
    if (text.size() > kMaxRowBytes) throw TooLarge("the row would be too large");
    db.Run("UPDATE player_rows SET columns = ? WHERE account = ? AND name = ?", text, account, table);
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
    if (const auto row = ReadRow(context.db, account, table)) {
        return Answer({{"inDate", row->in_date}}, 208);
    }
    const std::string in_date = EnsureRow(context.db, account, table, context.now).in_date;
    MergeColumns(context.db, account, table, in_date, context.arguments.Object("columns"));
    return Answer({{"inDate", in_date}}, 201);
}

Reply WriteOwnRows(Context& context) {
    if (context.is_repeat) return Done();
    for (const Json& entry : context.arguments.List("updates", kMaxUpdates)) {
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
