#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ember::backend {

// The players' rows that the writer has read or written lately, as they stand in its transaction, so that a
// save that changes a few columns of a row it saved before looks none of them up. A player saves the same
// few rows again and again, so the most recently used are kept, up to a bound in bytes.
//
// What it holds must follow the database: each change to a kept row is noted, and what a request or a
// batch that is not committed read or changed is forgotten with it. Whatever else changes the rows forgets
// them.
class RecentRows {
public:
    struct Row {
        std::string in_date;
        // As in `player_rows`: the bytes of its columns' names and texts.
        std::int64_t bytes = 0;
        // Every column that the row has, by name: its JSON text.
        std::unordered_map<std::string, std::string> columns;
    };

    explicit RecentRows(std::size_t most_bytes = kMostBytes) : most_bytes_(most_bytes) {}

    // The row as kept, or null; a row found is the most recently used.
    Row* Find(std::int64_t account, int table);
    // Keeps a row as read from the database, the most recently used, and lets the least recently used go
    // beyond the bound. The row is never the one let go. It is forgotten with the request or the batch that
    // read it, should that be taken back, as what they changed is.
    Row& Keep(std::int64_t account, int table, Row row);
    // Before the kept row is changed, so that it can be forgotten should the change not be committed.
    void NoteChange(std::int64_t account, int table);
    // What a kept row now counts for the bound, once its bytes follow its columns.
    void Recount(std::int64_t account, int table);

    // Before each request of a batch, after each batch, and when either is taken back.
    void BeginRequest() { request_start_ = changed_.size(); }
    void ForgetRequest();
    void Commit();
    void ForgetBatch();

    void ForgetAccount(std::int64_t account);
    void Clear();

    std::size_t Bytes() const { return bytes_; }

    // About 2,000 players' whole rows.
    static constexpr std::size_t kMostBytes = 16 << 20;

private:
    struct Key {
        std::int64_t account;
        int table;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::int64_t>()(key.account * 64 + key.table);
        }
    };
    struct Entry {
        Key key;
        Row row;
        std::size_t bytes = 0;
    };
    static std::size_t CountBytes(const Row& row);
    void Forget(const Key& key);
    void LetGoBeyondBound();

    std::size_t most_bytes_;
    std::size_t bytes_ = 0;
    // The most recently used first.
    std::list<Entry> entries_;
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> by_key_;
    // The rows changed by the batch being run, and where the request being run began in it.
    std::vector<Key> changed_;
    std::size_t request_start_ = 0;
};

}  // namespace ember::backend
