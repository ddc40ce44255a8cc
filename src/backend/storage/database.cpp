#include "backend/storage/database.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace ember::backend {
namespace {

// An operator's command and a running service share the file.
constexpr int kBusyWaitMs = 5000;
// What the writer waits at a time for the readers to leave the log.
constexpr std::chrono::microseconds kPause{50};

// SQLite counts the memory that it holds, under a lock of its own at every allocation, which the writer
// pays for at every statement; nothing here reads the count. Set before the first connection opens.
[[maybe_unused]] const int kWithoutMemoryCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

void Check(sqlite3* connection, int code) {
    if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection));
}

}  // namespace

bool DatabaseError::IsDiskFull() const {
    return code_ == SQLITE_FULL;
}

bool DatabaseError::IsDamage() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

Query::~Query() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool Query::Next() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) Check(sqlite3_db_handle(statement_), code);
    return false;
}

bool Query::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t Query::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Query::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string Query::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
}

std::string_view Query::View(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement_, column)) : std::string_view();
}

void Query::BindInt(int index, std::int64_t value) {
    Check(sqlite3_db_handle(statement_), sqlite3_bind_int64(statement_, index, value));
}

void Query::Bind(int index, double value) {
    Check(sqlite3_db_handle(statement_), sqlite3_bind_double(statement_, index, value));
}

void Query::Bind(int index, std::string_view value) {
    // A null pointer would bind NULL instead of an empty text.
    const char* bytes = value.empty() ? "" : value.data();
    Check(sqlite3_db_handle(statement_),
          sqlite3_bind_text64(statement_, index, bytes, value.size(),
                              is_borrowing_ ? SQLITE_STATIC : SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, Mode mode) {
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == Mode::create ? SQLITE_OPEN_CREATE : 0);
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    connection_.reset(connection);
    Check(connection, code);
    sqlite3_busy_timeout(connection, kBusyWaitMs);
}

void Database::RunScript(const char* sql) {
    Check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

std::int64_t Database::LastInsertId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::LeaveCheckpoints(std::atomic<int>& log_pages) {
    sqlite3_wal_hook(
        connection_.get(),
        [](void* pages, sqlite3*, const char*, int count) {
            static_cast<std::atomic<int>*>(pages)->store(count, std::memory_order_relaxed);
            return SQLITE_OK;
        },
        &log_pages);
}

int Database::Checkpoint() {
    int pages = 0;
    int folded = 0;
    const int result =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &pages, &folded);
    if (result == SQLITE_BUSY) return 0;
    Check(connection_.get(), result);
    return std::max(folded, 0);
}

void Database::RestartLog(std::chrono::microseconds longest) {
    // In place of the long wait that an operator's command is given: as many short ones as the writer can
    // spare, counted apart from the checkpoint's own work, whose flushes to the disk take what they take.
    auto pauses = static_cast<int>(longest / kPause);
    sqlite3_busy_handler(
        connection_.get(),
        [](void* pauses, int) {
            if (--*static_cast<int*>(pauses) < 0) return 0;
            std::this_thread::sleep_for(kPause);
            return 1;
        },
        &pauses);
    const int result =
        sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(connection_.get(), kBusyWaitMs);
    if (result != SQLITE_BUSY) Check(connection_.get(), result);
}

void Database::SetCheckpointOnClose(bool on) {
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void Database::RollBack() noexcept {
    if (sqlite3_get_autocommit(connection_.get())) return;
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(connection_.get(), sqlite3_prepare_v2(connection_.get(), sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

int Database::Changes() const {
    return sqlite3_changes(connection_.get());
}

}  // namespace ember::backend
