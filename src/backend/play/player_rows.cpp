/*
 * Reads and writes the player tables: a row's key and byte count lie in one table, its columns as
 * JSON text in another. The replies that write pass each set of columns to MergeColumns, which
 * compares it with the row kept in RecentRows, read in first if absent, and writes only the
 * differences. ColumnTexts prepares the texts beforehand, matched to a set of columns by address
 * and to a column by position. WriteOwnRows merges its rows first and redeems receipts and grants
 * after.
 */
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
// Applies to the receipts and to the grants of a write separately.
constexpr std::size_t kMaxRedemptions = 1000;

// A value is an object with a single key that names its type. {"N":"12"} passes and {"N":12} does
// not, because numbers travel as text. Lists and maps are checked to the bottom, and an empty one
// passes.
bool IsTypedValue(const Json& column) {
    if (!column.is_object() || column.size() != 1) return false;
    const std::string& type = column.begin().key();
    const Json& value = column.front();
    if (type == "S") return value.is_string();
    if (type == "N") return value.is_string() && TryParse<double>(value.get_ref<const std::string&>());
    const bool is_container = (type == "L" && value.is_array()) || (type == "M" && value.is_object());
    return is_container && std::all_of(value.begin(), value.end(), IsTypedValue);
}

// The text made here is what is stored, compared and measured, so "1" and "1.0" count as different
// values.
std::optional<std::string> TextOf(const Json& value) {
    if (!IsTypedValue(value)) return std::nullopt;
    return value.dump();
}

// Its name first, then its value, whose text is worked out here unless `early` has it.
std::string CheckedColumn(const std::string& name, const Json& value,
                          const std::optional<std::string>* early) {
    // The last two names are refused because GetOwnRow puts the row's key and its owner under
    // them, which would hide a stored column.
    if (name.empty() || name.size() > kLongestColumnName || name == "inDate" || name == "owner_inDate") {
        throw BadRequest("a column has a name that cannot be used");
    }
    std::optional<std::string> text = early ? *early : TextOf(value);
    if (!text) throw BadRequest("a column is not a typed value");
    return std::move(*text);
}

// A missing row and a wrong key or owner get this same answer.
Refusal NotYourRow() {
    return NotFound("you have no such row");
}

// The sum over no rows is NULL, which becomes 0.
std::int64_t StoredBytes(Database& db, std::int64_t account) {
    return db.Int("SELECT sum(bytes) FROM player_rows WHERE account = ?", account).value_or(0);
}

}  // namespace

// The body has not been checked at this point, so parts of the wrong shape are passed over without
// an error. Columns can lie directly in the body or in each entry of "updates".
ColumnTexts::ColumnTexts(const Json& body) {
    if (!body.is_object()) return;
    if (const auto columns = body.find("columns"); columns != body.end()) Add(*columns);
    const auto updates = body.find("updates");
    if (updates == body.end() || !updates->is_array()) return;
    for (const Json& update : *updates) {
        if (!update.is_object()) continue;
        if (const auto columns = update.find("columns"); columns != update.end()) Add(*columns);
    }
}

// The lookup is by address, so it finds texts only for the very object that was parsed. A copy of
// the columns gets null, and the body must stay in place as long as the texts are used.
const ColumnTexts::Texts* ColumnTexts::Of(const Json& columns) const {
    const auto found = texts_.find(&columns);
    return found == texts_.end() ? nullptr : &found->second;
}

void ColumnTexts::Add(const Json& columns) {
    if (!columns.is_object()) return;
    Texts& texts = texts_[&columns];
    texts.reserve(columns.size());
    // A malformed value still takes its position, as an empty entry, so that the later texts stay
    // in line with their columns. CheckedColumn refuses it when the row is merged.
    for (const auto& [name, value] : columns.items()) texts.push_back(TextOf(value));
}

// An unknown table is refused, while a known table without a row gives no value.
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
// holds. A row, and all of an account's rows, may shrink from beyond their bounds but not grow there. A row
// that the writer has not kept is read whole, in one pass; then each column that changes is written in place
// or added, by statements prepared once.
void MergeColumns(Database& db, RecentRows& recent, std::int64_t account, std::string_view table,
                  std::string_view in_date, const Json& columns, const ColumnTexts* texts) {
    const auto kind = EnumFromName<PlayerTable>(table);
    if (!kind) throw NotFound("no such table");
    const int number = static_cast<int>(*kind);
    RecentRows::Row* row = recent.Find(account, number);
    if (!row) {
        RecentRows::Row read;
        {
            Query stored = db.Select("SELECT in_date, bytes FROM player_rows WHERE account = ? AND name = ?",
                                     account, table);
            if (!stored.Next()) throw NotYourRow();
            read.in_date = stored.Text(0);
            read.bytes = stored.Int(1);
        }
        Query stored = db.Select(
            "SELECT column_name, value FROM player_columns WHERE account = ? AND name = ?", account, table);
        while (stored.Next()) read.columns.emplace(stored.Text(0), stored.Text(1));
        row = &recent.Keep(account, number, std::move(read));
    }
    // A kept row is found by account and table alone, so the key that the caller sent is compared
    // here whether the row was kept or has just been read.
    if (row->in_date != in_date) throw NotYourRow();
    const std::int64_t before = row->bytes;
    // Each changed column's name, new text and whether it is stored already, so that it is changed in place.
    struct Change {
        // `name` points into the caller's columns and `stored` into the kept row, so both must
        // stay in place until the writes below are done, even while new columns are added to the
        // row.
        const std::string* name;
        std::string text;
        std::string* stored;
    };
    std::vector<Change> changed;
    std::int64_t bytes = before;
    const ColumnTexts::Texts* early = texts ? texts->Of(columns) : nullptr;
    // Texts are matched by position, so a different count makes them useless and each text is
    // worked out again.
    if (early && early->size() != columns.size()) early = nullptr;
    std::size_t next = 0;
    for (const auto& [name, value] : columns.items()) {
        // The position advances before the skip of unchanged columns further down, which keeps the
        // texts in step.
        std::string text = CheckedColumn(name, value, early ? &(*early)[next++] : nullptr);
        // Name and text count together: with a name of 10 bytes, a text of 4,086 fits and one of
        // 4,087 does not.
        if (std::ssize(name) + std::ssize(text) > kMaxColumnBytes) throw TooLarge("a column is too large");
        const auto found = row->columns.find(name);
        std::string* stored = found == row->columns.end() ? nullptr : &found->second;
        if (stored && *stored == text) continue;
        // Changing "gold" from {"N":"9"} to {"N":"10"} adds 14 and takes off 13, so the row grows
        // by 1. As a new column it would add all 14.
        bytes += std::ssize(name) + std::ssize(text) - (stored ? std::ssize(name) + std::ssize(*stored) : 0);
        changed.push_back({&name, std::move(text), stored});
    }
    if (changed.empty()) return;
    // A row of 40,000 bytes may go down to 39,000, though that is still over the bound of 32,768,
    // but not up to 40,001. The checks of columns and row are all done before the first write.
    if (bytes > before && bytes > kMaxRowBytes) throw TooLarge("the row would be too large");
    recent.NoteChange(account, number);
    for (auto& [name, text, stored] : changed) {
        if (stored) {
            // The text goes to the database first and is moved into the kept row after, since the
            // move leaves it unusable.
            db.Run("UPDATE player_columns SET value = ? WHERE account = ? AND name = ? AND column_name = ?",
                   text, account, table, *name);
            *stored = std::move(text);
        } else {
            db.Run("INSERT INTO player_columns VALUES (?, ?, ?, ?)", account, table, *name, text);
            row->columns.emplace(*name, std::move(text));
        }
    }
    // Values can change without changing the total, as from {"N":"1"} to {"N":"2"}, and then the
    // byte count needs no write.
    if (bytes == before) return;
    db.Run("UPDATE player_rows SET bytes = ? WHERE account = ? AND name = ?", bytes, account, table);
    row->bytes = bytes;
    recent.Recount(account, number);
    // The sum is taken after the update above, so it includes this row's new size, and only growth
    // pays for the query. A refusal here comes after the columns were written, so the caller has
    // to roll them back.
    if (bytes > before && StoredBytes(db, account) > kMaxAccountBytes) {
        throw TooLarge("the account holds too much");
    }
}

void MergeColumns(Database& db, std::int64_t account, std::string_view table, std::string_view in_date,
                  const Json& columns) {
    // An empty store makes the merge read the row from the database, and it is dropped at the end
    // of the call.
    RecentRows none;
    MergeColumns(db, none, account, table, in_date, columns);
}

// A player without a row in the table gets an empty list and not an error.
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
    // An existing row is answered with its key and status 208, and the columns sent are not
    // merged. A repeated insert therefore cannot overwrite what was saved since.
    if (const auto key = RowKey(context.db, account, table)) return Answer({{"inDate", *key}}, 208);
    const std::string in_date = EnsureRow(context.db, account, table, context.now);
    MergeColumns(context.db, context.memory.recent_rows, account, table, in_date,
                 context.arguments.Object("columns"), context.column_texts);
    return Answer({{"inDate", in_date}}, 201);
}

Reply WriteOwnRows(Context& context) {
    const Json& updates = context.arguments.List("updates", kMaxUpdates);
    std::size_t columns = 0;
    // Columns are added up over all updates before the first is merged, so two updates of 700
    // columns are refused together, as 1,400 is over 1,280.
    for (const Json& entry : updates) columns += Arguments(entry).Object("columns").size();
    if (columns > kMaxColumnsAWrite) throw TooLarge("a write changes too many columns");
    // Updates are applied in order, so when two of them name the same column of a table, the later
    // value stays.
    for (const Json& entry : updates) {
        const Arguments update(entry);
        if (update.Text("owner_inDate") != context.player.in_date) throw NotYourRow();
        MergeColumns(context.db, context.memory.recent_rows, context.player.account, update.Text("table"),
                     update.Text("inDate"), update.Object("columns"), context.column_texts);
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
