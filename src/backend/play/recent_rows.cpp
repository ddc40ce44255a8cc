/*
 * Keeps rows in a list ordered by use, with a map from key to list position, and drops the oldest
 * when their counted bytes pass the bound. Changed keys are gathered over a batch, so that a
 * failed request or batch can forget just its own rows.
 */
#include "backend/play/recent_rows.h"

#include <algorithm>

namespace ember::backend {

RecentRows::Row* RecentRows::Find(std::int64_t account, int table) {
    const auto found = by_key_.find({account, table});
    if (found == by_key_.end()) return nullptr;
    // Splicing moves the node without copying it, so the position in the map stays valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->row;
}

RecentRows::Row& RecentRows::Keep(std::int64_t account, int table, Row row) {
    const Key key{account, table};
    // An older row under this key must go first, or the map would keep pointing at it.
    Forget(key);
    Entry& entry = entries_.emplace_front(Entry{key, std::move(row)});
    entry.bytes = CountBytes(entry.row);
    bytes_ += entry.bytes;
    by_key_.emplace(key, entries_.begin());
    // The request may have made the row, and the row goes if the request does.
    changed_.push_back(key);
    LetGoBeyondBound();
    return entry.row;
}

void RecentRows::NoteChange(std::int64_t account, int table) {
    changed_.push_back({account, table});
}

void RecentRows::Recount(std::int64_t account, int table) {
    const auto found = by_key_.find({account, table});
    if (found == by_key_.end()) return;
    Entry& entry = *found->second;
    bytes_ -= entry.bytes;
    entry.bytes = CountBytes(entry.row);
    bytes_ += entry.bytes;
    LetGoBeyondBound();
}

void RecentRows::ForgetRequest() {
    // Only the keys noted since BeginRequest; one noted twice is simply not found again.
    for (std::size_t i = request_start_; i < changed_.size(); ++i) Forget(changed_[i]);
    changed_.resize(std::min(request_start_, changed_.size()));
}

void RecentRows::Commit() {
    changed_.clear();
    request_start_ = 0;
}

void RecentRows::ForgetBatch() {
    for (const Key& key : changed_) Forget(key);
    Commit();
}

void RecentRows::ForgetAccount(std::int64_t account) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // Taken first, as Forget erases the current node.
        const auto next = std::next(entry);
        if (entry->key.account == account) Forget(entry->key);
        entry = next;
    }
}

void RecentRows::Clear() {
    entries_.clear();
    by_key_.clear();
    bytes_ = 0;
}

std::size_t RecentRows::CountBytes(const Row& row) {
    // What the strings hold, which the row's bytes count, and about what the map spends on each column.
    constexpr std::size_t kPerColumn = 96;
    // A negative count is taken as 0, or the cast would make it huge.
    return sizeof(Entry) + row.in_date.size() +
           static_cast<std::size_t>(std::max<std::int64_t>(row.bytes, 0)) + kPerColumn * row.columns.size();
}

void RecentRows::Forget(const Key& key) {
    // `key` may lie inside the entry erased below, so it is not read after this lookup.
    const auto found = by_key_.find(key);
    if (found == by_key_.end()) return;
    bytes_ -= found->second->bytes;
    entries_.erase(found->second);
    by_key_.erase(found);
}

void RecentRows::LetGoBeyondBound() {
    // Never the most recently used, which the caller holds.
    while (bytes_ > most_bytes_ && entries_.size() > 1) Forget(entries_.back().key);
}

}  // namespace ember::backend
