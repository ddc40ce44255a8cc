/*
 * Creates the service's SQLite database, and opens it, bringing an older one up to the present
 * tables. A new file gets the whole present schema at once, under a draft name that is then
 * renamed. An existing file is verified, then set up for this connection, then taken through one
 * upgrade script for each version it lacks. The version number in the file ties these paths
 * together: creation writes it, verification bounds it, and the upgrades pick their scripts by it.
 */
#include "backend/storage/schema.h"

#include <fmt/format.h>

#include <fstream>

namespace ember::backend {
namespace {

namespace fs = std::filesystem;

// Stored in the file's header and compared by Verify; with another value here, existing databases
// would be reported as damaged.
constexpr int kApplicationId = 0x456D6272;  // "Embr"
// The version that kSchema describes. A change to the tables needs a higher number here, the
// change in kSchema for new databases, and a script for old ones that ends by setting user_version
// and has its place in OpenDatabase's list.
constexpr int kSchemaVersion = 4;
constexpr int kPageBytes = 1024;

// Times are UTC ticks. A "digest" stands in for a token, which is never stored.
constexpr const char* kSchema = R"sql(
CREATE TABLE settings (name TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID;

CREATE TABLE identities (
    id INTEGER PRIMARY KEY, provider TEXT NOT NULL, address TEXT NOT NULL,
    passphrase_hash TEXT NOT NULL, UNIQUE (provider, address));
CREATE TABLE identity_tokens (
    digest TEXT NOT NULL UNIQUE, identity INTEGER NOT NULL REFERENCES identities ON DELETE CASCADE,
    expires INTEGER NOT NULL);
CREATE INDEX identity_tokens_by_identity ON identity_tokens (identity);

CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, in_date TEXT NOT NULL, gamer_id TEXT NOT NULL UNIQUE,
    guest_digest TEXT UNIQUE, guest_password_hash TEXT,
    identity INTEGER UNIQUE REFERENCES identities,
    nickname TEXT UNIQUE COLLATE NOCASE, country TEXT,
    banned INTEGER NOT NULL DEFAULT 0, chat_banned INTEGER NOT NULL DEFAULT 0);
CREATE TABLE sessions (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL UNIQUE REFERENCES accounts ON DELETE CASCADE,
    access_digest TEXT NOT NULL UNIQUE, access_expires INTEGER NOT NULL,
    refresh_digest TEXT NOT NULL UNIQUE, last_sequence INTEGER NOT NULL DEFAULT 0,
    refresh_expires INTEGER NOT NULL, last_status INTEGER NOT NULL DEFAULT 0,
    last_answer TEXT NOT NULL DEFAULT '');
CREATE TABLE push_tokens (
    account INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, token TEXT NOT NULL);

-- A row's columns are stored one by one, so that a write touches only those it changes. `bytes` is the
-- sum of their names and values.
CREATE TABLE player_rows (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, name TEXT NOT NULL,
    in_date TEXT NOT NULL, bytes INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account, name));
CREATE TABLE player_columns (
    account INTEGER NOT NULL, name TEXT NOT NULL, column_name TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY (account, name, column_name),
    FOREIGN KEY (account, name) REFERENCES player_rows ON DELETE CASCADE) WITHOUT ROWID;

CREATE TABLE files (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, csv TEXT NOT NULL);
CREATE TABLE published (
    kind TEXT NOT NULL, name TEXT NOT NULL, file INTEGER NOT NULL REFERENCES files,
    digest TEXT NOT NULL, PRIMARY KEY (kind, name)) WITHOUT ROWID;

CREATE TABLE scores (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, ranking TEXT NOT NULL,
    score REAL NOT NULL, score_text TEXT NOT NULL, reached INTEGER NOT NULL, extra TEXT NOT NULL,
    PRIMARY KEY (account, ranking)) WITHOUT ROWID;
CREATE INDEX scores_by_rank ON scores (ranking, score DESC, reached, account);

CREATE TABLE mail (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, in_date TEXT NOT NULL,
    title TEXT NOT NULL, content TEXT NOT NULL, goods_id INTEGER NOT NULL, count REAL NOT NULL,
    expires INTEGER NOT NULL, PRIMARY KEY (account, in_date));
CREATE TABLE coupons (
    code TEXT PRIMARY KEY, items TEXT NOT NULL, expires INTEGER NOT NULL,
    from_content INTEGER NOT NULL);
CREATE TABLE coupon_uses (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, code TEXT NOT NULL,
    PRIMARY KEY (account, code)) WITHOUT ROWID;
-- The coupons used by withdrawn accounts, by a digest of each way into them, so that signing up again the
-- same way does not pay them again.
CREATE TABLE coupon_claims (claimant TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (claimant, code))
    WITHOUT ROWID;
CREATE TABLE open_grants (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    session INTEGER NOT NULL, sequence INTEGER NOT NULL, goods TEXT NOT NULL, redeemed_in INTEGER);
CREATE INDEX open_grants_by_account ON open_grants (account);
-- A receipt outlives its account, so that a new account cannot use it again.
CREATE TABLE receipts (
    order_id TEXT PRIMARY KEY, receipt TEXT NOT NULL,
    account INTEGER REFERENCES accounts ON DELETE SET NULL, redeemed INTEGER NOT NULL DEFAULT 0,
    redeemed_in INTEGER);
CREATE INDEX receipts_by_account ON receipts (account);

CREATE TABLE chat_messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT NOT NULL,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, message TEXT NOT NULL);
CREATE INDEX chat_messages_by_channel ON chat_messages (channel, id);
CREATE TABLE chat_blocks (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    blocked INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE, UNIQUE (account, blocked));
CREATE TABLE chat_reports (
    reporter INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    reported INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    message TEXT NOT NULL, reason TEXT NOT NULL, sent INTEGER NOT NULL,
    PRIMARY KEY (reporter, reported));
)sql";

// From the first schema: rows kept as one JSON object each, and no record of who redeemed in which session.
constexpr const char* kSecondSchema = R"sql(
CREATE TABLE player_columns (
    account INTEGER NOT NULL, name TEXT NOT NULL, column_name TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY (account, name, column_name),
    FOREIGN KEY (account, name) REFERENCES player_rows ON DELETE CASCADE) WITHOUT ROWID;
INSERT INTO player_columns SELECT r.account, r.name, c.key, c.value FROM player_rows r, json_each(r.columns) c;
ALTER TABLE player_rows DROP COLUMN columns;
ALTER TABLE player_rows ADD COLUMN bytes INTEGER NOT NULL DEFAULT 0;
UPDATE player_rows SET bytes = (SELECT coalesce(sum(length(CAST(c.column_name AS BLOB)) +
    length(CAST(c.value AS BLOB))), 0) FROM player_columns c
    WHERE c.account = player_rows.account AND c.name = player_rows.name);
ALTER TABLE sessions ADD COLUMN refresh_expires INTEGER NOT NULL DEFAULT 0;
-- As if each refresh token had been renewed when its access token was.
UPDATE sessions SET refresh_expires = access_expires + 29 * 864000000000;
ALTER TABLE open_grants ADD COLUMN redeemed_in INTEGER;
ALTER TABLE receipts ADD COLUMN redeemed_in INTEGER;
PRAGMA user_version = 2;
)sql";

// From the second: nothing kept of withdrawn accounts' coupons.
constexpr const char* kThirdSchema = R"sql(
CREATE TABLE coupon_claims (claimant TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (claimant, code))
    WITHOUT ROWID;
PRAGMA user_version = 3;
)sql";

// From the third: no first answer kept of a session's last write, so that a repeat can be given it again.
constexpr const char* kFourthSchema = R"sql(
ALTER TABLE sessions ADD COLUMN last_status INTEGER NOT NULL DEFAULT 0;
ALTER TABLE sessions ADD COLUMN last_answer TEXT NOT NULL DEFAULT '';
PRAGMA user_version = 4;
)sql";

[[noreturn]] void ReportDamage(const fs::path& file, std::string_view detail) {
    throw std::runtime_error(
        fmt::format("The database {} is damaged ({}). It has been left as it is; restore it from a backup.",
                    file.string(), detail));
}

// Only reads, so that a refused file stays as it was. The checks run from cheap to thorough: whose
// file it is, whether its version is known, then its pages.
void Verify(Database& db, const fs::path& file) {
    if (db.Int("PRAGMA application_id") != kApplicationId) {
        ReportDamage(file, "not an Emberstride database");
    }
    // An older version passes here and is upgraded later: with kSchemaVersion at 4, a 3 goes on
    // and a 5 is refused.
    const auto version = db.Int("PRAGMA user_version").value_or(0);
    if (version > kSchemaVersion) {
        throw std::runtime_error(
            fmt::format("The database {} was written by a newer Emberstride (schema {}, this is "
                        "{}). It has been left as it is; please update.",
                        file.string(), version, kSchemaVersion));
    }
    // The 1 ends the check at the first problem found, which is enough for the message. SQLite
    // answers "ok" when it finds none.
    const std::string verdict = db.Text("PRAGMA quick_check(1)").value_or("unreadable");
    if (verdict != "ok") ReportDamage(file, verdict);
}

}  // namespace

fs::path DatabaseFile(const fs::path& folder) {
    return fs::absolute(folder / "service.db");
}

void CreateDatabaseIfAbsent(const fs::path& folder) {
    const fs::path file = DatabaseFile(folder);
    if (fs::exists(file)) return;
    // A write-ahead log can hold committed changes that have not reached the main file. A log by
    // itself shows that a database was here, so a fresh one must not take its place.
    if (fs::exists(file.string() + "-wal")) ReportDamage(file, "only its log is left");

    // Built under another name, so that an empty or partial file is always damage, never our own.
    const fs::path draft = file.string() + ".new";
    // Empties what an interrupted attempt may have left, and creates the file so that its
    // permissions can be narrowed before it holds data. SQLite takes an empty file for an empty
    // database.
    std::ofstream{draft, std::ios::trunc};
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
    {
        // The order in the script matters: page_size has to come before the first table, and
        // journal_mode cannot be changed inside a transaction. The journal can stay in memory, as
        // a crash spoils only the draft, which the next attempt empties.
        Database db(draft, Database::Mode::create);
        // A save changes a few columns of a few rows, and each page that it changes goes to the log whole:
        // with pages of 1 KB rather than SQLite's 4 KB, a save adds some 3 KB to the log where it added some
        // 6.5 KB, so the log is written half as much and starts over less often. A database made before keeps
        // the pages it has.
        db.RunScript(fmt::format("PRAGMA page_size = {}; PRAGMA journal_mode = MEMORY; BEGIN; {} PRAGMA "
                                 "application_id = {}; PRAGMA user_version = {}; COMMIT;",
                                 kPageBytes, kSchema, kApplicationId, kSchemaVersion)
                         .c_str());
    }
    // The block above has closed the database by now, so the file is complete when it gets its
    // real name.
    fs::rename(draft, file);
}

Database OpenDatabase(const fs::path& folder) {
    const fs::path file = DatabaseFile(folder);
    if (!fs::exists(file)) throw std::runtime_error("There is no database at " + file.string());
    try {
        Database db(file, Database::Mode::existing);
        // Closing the last connection would normally copy the log into the main file. That is held
        // off until Verify has passed, so that a refused database is not altered by being closed
        // during the throw.
        db.SetCheckpointOnClose(false);
        Verify(db, file);
        db.SetCheckpointOnClose(true);
        // WAL mode is recorded in the file; the other settings hold for this connection only and
        // must be made at each opening. FULL syncs the log at each commit, foreign keys cannot be
        // switched on inside a transaction and so come before the upgrades, and the negative cache
        // size counts KiB, here 16 MiB.
        db.RunScript(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;"
            "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16384;");
        // Each pair is a version and the script that leads on from it, in rising order. The
        // version is read afresh each time, so a file at 2 skips the first script, runs the second
        // to reach 3, then the third to reach 4. A new file, already at 4, runs none.
        for (const auto& [version, script] :
             {std::pair{1, kSecondSchema}, std::pair{2, kThirdSchema}, std::pair{3, kFourthSchema}}) {
            if (db.Int("PRAGMA user_version") != version) continue;
            // The script's tables and its new version number are committed together, so a step cut
            // short leaves the former version and is run again in full at the next opening.
            Transaction transaction(db);
            db.RunScript(script);
            transaction.Commit();
        }
        return db;
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) ReportDamage(file, error.what());
        throw std::runtime_error(
            fmt::format("The database {} cannot be opened: {}", file.string(), error.what()));
    }
}

}  // namespace ember::backend
