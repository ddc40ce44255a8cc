#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/server/change_log.h"
#include "game/server/reading.h"

namespace ember {

// The player's records of one kind, by id and in the order in which they were made. A record never
// moves, so pages may keep references, and a walk survives records being added meanwhile (it does
// not visit them). `Record` may be incomplete where the map is only declared. While a change is made, a
// record that it makes or drops is noted, so that a refused change takes it back: a dropped record is kept
// until then, at its place.
template <typename Key, typename Record>
class RecordMap {
    using Records = std::vector<std::unique_ptr<Record>>;

public:
    class Iterator {
    public:
        using value_type = Record;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Records* records, std::size_t index) : records_(records), index_(index) {}

        Record& operator*() const { return *(*records_)[index_]; }
        Record* operator->() const { return &**this; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(records_, index_++); }
        bool operator==(const Iterator&) const = default;

    private:
        const Records* records_ = nullptr;
        std::size_t index_ = 0;
    };

    Iterator begin() const { return Iterator(&records_, 0); }
    Iterator end() const { return Iterator(&records_, records_.size()); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    bool Contains(const Key& key) const { return index_.contains(key); }

    Record* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : found->second;
    }

    // The record of `key`; a missing one is built from `args`. A record that is made holds what a record
    // that was never stored holds, so nothing needs saving.
    template <typename... Args>
    Record& GetOrCreate(const Key& key, Args&&... args) {
        if (Record* record = Find(key)) return *record;
        return Put(key, std::forward<Args>(args)...);
    }

    // Loading alone replaces and drops records, for it queues nothing (reading.h).
    // Builds a record from `args`, dropping the one that `key` had.
    template <typename... Args>
    Record& Emplace(Reading, const Key& key, Args&&... args) {
        return Put(key, std::forward<Args>(args)...);
    }
    // Not to be called during a walk.
    bool Erase(Reading, const Key& key) { return Drop(key); }
    void Clear(Reading) { DropAll(); }

protected:
    template <typename... Args>
    Record& Put(const Key& key, Args&&... args) {
        auto record = std::make_unique<Record>(std::forward<Args>(args)...);
        Drop(key);
        index_.emplace(key, record.get());
        Record& made = *records_.emplace_back(std::move(record));
        if (ChangeLog::Recording()) ChangeLog::Note([this, key] { Drop(key); });
        return made;
    }

    // The key is a copy because it often lives in the record.
    bool Drop(Key key) {
        const Record* record = Find(key);
        if (!record) return false;
        index_.erase(key);
        const auto held =
            std::ranges::find_if(records_, [record](const auto& each) { return each.get() == record; });
        if (ChangeLog::Recording()) {
            const auto position = held - records_.begin();
            const auto kept = std::make_shared<std::unique_ptr<Record>>(std::move(*held));
            ChangeLog::Note([this, key, position, kept] {
                index_.emplace(key, kept->get());
                records_.insert(records_.begin() + position, std::move(*kept));
            });
        }
        records_.erase(held);
        return true;
    }

    void DropAll() {
        if (ChangeLog::Recording()) {
            const auto kept =
                std::make_shared<std::pair<Records, Index>>(std::move(records_), std::move(index_));
            ChangeLog::Note([this, kept] { std::tie(records_, index_) = std::move(*kept); });
        }
        index_.clear();
        records_.clear();
    }

private:
    using Index = std::unordered_map<Key, Record*>;

    Records records_;
    Index index_;
};

// Records that are never saved, such as what the service holds for this sign-in alone, which may be dropped
// freely.
template <typename Key, typename Record>
class SessionRecords : public RecordMap<Key, Record> {
public:
    // Not to be called during a walk.
    bool Erase(const Key& key) { return this->Drop(key); }
    void Clear() { this->DropAll(); }
};

}  // namespace ember
