/*
 * Brings the database in line with a content folder. Each table, card and index is compared by
 * digest with what is published under its kind and name, and only a difference adds a row to files
 * and points published at it. A file is parsed before it is stored, so a malformed one throws
 * before it replaces anything. The tables go first because the index is made from their ids;
 * coupons follow their own path, with one digest for the whole file.
 */
#include "backend/content/publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "backend/accounts/secrets.h"
#include "backend/content/card.h"
#include "backend/play/coupons.h"
#include "backend/storage/settings.h"
#include "base/files.h"
#include "base/numbers.h"

namespace ember::backend {
namespace {

namespace fs = std::filesystem;

// Ids follow the clock, so that a device which cached the tables of an earlier database still
// sees those of a new one as newer. They start above the pointer chart's id and fit in 32 bits.
std::int64_t NextFileId(Database& db, Ticks now) {
    // With 5,000 as the highest id and 4,000 seconds gone, the result is 5,001; with 9,000 seconds
    // gone it is 9,000. Files published in one call share the same time, so there the second gets
    // the id after the first.
    const std::int64_t seconds = (now - ToTicks({.year = 2025})) / kTicksPerSecond;
    const std::int64_t highest = db.Int("SELECT max(id) FROM files").value_or(0);
    return std::max(highest + 1, std::clamp<std::int64_t>(seconds, 100, 2'000'000'000));
}

void PublishFile(Database& db, std::string_view kind, const std::string& name, const std::string& csv,
                 Ticks now) {
    const std::string digest = Digest(csv);
    // A name that is not published yet yields no text, which equals no digest, so it goes on to
    // the insertion.
    if (db.Text("SELECT digest FROM published WHERE kind = ? AND name = ?", kind, name) == digest) {
        return;
    }
    // Whatever is stored must be readable when a player asks for it.
    CsvTable table = CsvTable::Parse(csv, name);
    // Built only for the checks of its constructor, then dropped: a negative weight, or a card
    // without any weight, throws here.
    if (kind == file_kind::kCard) Card{std::move(table)};

    const std::int64_t id = NextFileId(db, now);
    db.Run("INSERT INTO files VALUES (?, ?, ?)", id, kind, csv);
    db.Run("INSERT OR REPLACE INTO published VALUES (?, ?, ?, ?)", kind, name, id, digest);
}

void PublishFolder(Database& db, std::string_view kind, const fs::path& folder, Ticks now) {
    // Starts as everything published of this kind and loses each name that has a file; what
    // remains is withdrawn at the end.
    std::set<std::string> gone;
    for (Query known = db.Select("SELECT name FROM published WHERE kind = ?", kind); known.Next();) {
        gone.insert(known.Text(0));
    }
    for (const fs::path& file : ListFiles(folder, ".csv")) {
        gone.erase(file.stem());
        try {
            const auto csv = ReadFile(file);
            if (!csv) throw std::runtime_error("it cannot be read");
            PublishFile(db, kind, file.stem(), *csv, now);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Cannot publish {}: {}", file.string(), error.what()));
        }
    }
    for (const std::string& name : gone) {
        db.Run("DELETE FROM published WHERE kind = ? AND name = ?", kind, name);
    }
}

std::string IndexCsv(Database& db) {
    CsvTable index{.header = {"table_name", "file_id"}};
    Query tables =
        db.Select("SELECT name, file FROM published WHERE kind = ? ORDER BY name", file_kind::kTable);
    while (tables.Next()) index.rows.push_back({tables.Text(0), tables.Text(1)});
    return index.Write();
}

// One line for each item of a coupon.
std::map<std::string, Coupon> ReadCoupons(const CsvTable& table) {
    std::map<std::string, Coupon> coupons;
    for (const auto& row : table.rows) {
        const auto cell = [&](const char* name) { return row[table.ColumnIndex(name)]; };
        // Lines with the same code meet in one coupon: two lines for code A give A two items. An
        // empty expiry leaves the one from an earlier line in place, and of several dates the last
        // one counts.
        Coupon& coupon = coupons[cell("code")];
        coupon.code = cell("code");
        coupon.items.push_back({Parse<int>(cell("goods_id")), Parse<double>(cell("count"))});
        if (cell("expires").empty()) continue;
        const auto expires = TryParseTime(cell("expires"));
        if (!expires) throw std::runtime_error("The coupon " + coupon.code + " has a bad date");
        coupon.expires = *expires;
    }
    return coupons;
}

void PublishCoupons(Database& db, const fs::path& file) {
    const std::string csv = ReadFile(file).value_or("");
    const std::string digest = Digest(csv);
    if (TextSetting(db, "coupons_digest") == digest) return;
    PutSetting(db, "coupons_digest", digest);
    // Coupons that an operator added are not from content and survive this; a missing or empty
    // file therefore withdraws just the content's own.
    db.Run("DELETE FROM coupons WHERE from_content");
    if (csv.empty()) return;
    for (const auto& [code, coupon] : ReadCoupons(CsvTable::Parse(csv, file.string()))) {
        PutCoupon(db, coupon, CouponSource::content);
    }
}

}  // namespace

void PublishContent(Database& db, const fs::path& content, Ticks now) {
    // A mistyped path must not withdraw every table.
    if (!fs::is_directory(content / "tables")) {
        throw std::runtime_error("There are no tables in the content folder " + content.string());
    }
    PublishFolder(db, file_kind::kTable, content / "tables", now);
    PublishFile(db, file_kind::kIndex, "index", IndexCsv(db), now);
    PublishFolder(db, file_kind::kCard, content / "cards", now);
    PublishCoupons(db, content / "service" / "coupons.csv");
}

CsvTable PublishedTable(Database& db, std::string_view name) {
    const auto csv =
        db.Text("SELECT csv FROM published p JOIN files f ON f.id = p.file WHERE p.kind = ? AND name = ?",
                file_kind::kTable, name);
    return csv ? CsvTable::Parse(*csv, name) : CsvTable{};
}

}  // namespace ember::backend
