#pragma once

#include <atomic>
#include <chrono>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace ember::backend {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : runtime_error(message), code_(code) {}
    bool IsDiskFull() const;
    bool IsDamage() const;

private:
    int code_;
};

// A running statement and its current row.
class Query {
public:
    // Texts are copied when bound, since a query may outlive them; one that ends before the values it was
    // given can borrow them instead, which spares the writer a copy of each.
    struct Borrowing {};

    template <class... Values>
    explicit Query(sqlite3_stmt* statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }
    template <class... Values>
    Query(sqlite3_stmt* statement, Borrowing, const Values&... values)
        : statement_(statement), is_borrowing_(true) {
        [[maybe_unused]] int index = 0;
        (Bind(++index, values), ...);
    }
    Query(const Query&) = delete;
    ~Query();

    // Moves to the next row; false after the last.
    bool Next();
    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    // Good until the query moves on or ends.
    std::string_view View(int column) const;

private:
    void Bind(int index, std::integral auto value) { BindInt(index, value); }
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    void BindInt(int index, std::int64_t value);

    sqlite3_stmt* statement_;
    bool is_borrowing_ = false;
};

// One SQLite connection. SQL is always a literal, prepared once; values are only ever bound.
class Database {
public:
    enum class Mode { existing, create };

    Database(const std::filesystem::path& file, Mode mode);

    void RunScript(const char* sql);

    template <class... Values>
    Query Select(const char* sql, const Values&... values) {
        return Query(Prepared(sql), values...);
    }

    // Returns the number of rows changed. These three end before their values do.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        Query(Prepared(sql), Query::Borrowing{}, values...).Next();
        return Changes();
    }

    // The first column of the first row; none without a row or when it is null.
    template <class... Values>
    std::optional<std::int64_t> Int(const char* sql, const Values&... values) {
        Query query(Prepared(sql), Query::Borrowing{}, values...);
        if (!query.Next() || query.IsNull(0)) return std::nullopt;
        return query.Int(0);
    }
    template <class... Values>
    std::optional<std::string> Text(const char* sql, const Values&... values) {
        Query query(Prepared(sql), Query::Borrowing{}, values...);
        if (!query.Next() || query.IsNull(0)) return std::nullopt;
        return query.Text(0);
    }

    std::int64_t LastInsertId() const;
    // Its commits then no longer fold the write-ahead log into the file, and each tells `log_pages` how many
    // pages the log holds; another connection checkpoints instead, on a thread of its own.
    void LeaveCheckpoints(std::atomic<int>& log_pages);
    // Folds into the file what the log holds, as far as the readers allow, without waiting for the writer,
    // and gives how many of the log's pages, from its start, are folded in now. The writer may have added
    // more while it ran. Nothing, and none, while another connection checkpoints.
    int Checkpoint();
    // Folds in all that the log holds and waits, up to `longest`, for the readers to leave it, so that the
    // next commit writes the log again from its start; a log that readers never all leave at once would
    // otherwise grow for as long as they read. For the writer's connection between its transactions, which it
    // holds up while it waits. When the readers stay, or another connection checkpoints, it folds in what it
    // can, and the log goes on.
    void RestartLog(std::chrono::microseconds longest);
    // Closing normally folds the write-ahead log into the file, which a suspect file must be spared.
    void SetCheckpointOnClose(bool on);
    void RollBack() noexcept;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);
    int Changes() const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
};

// Rolls back unless committed. A commit is on the disk when it returns.
class Transaction {
public:
    // A read sees one moment of the database and leaves the writer free.
    enum class Kind { write, read };

    explicit Transaction(Database& db, Kind kind = Kind::write) : db_(db) {
        db_.Run(kind == Kind::write ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
    }
    Transaction(const Transaction&) = delete;
    ~Transaction() { db_.RollBack(); }

    void Commit() { db_.Run("COMMIT"); }

private:
    Database& db_;
};

}  // namespace ember::backend
