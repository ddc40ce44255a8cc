// What a change to the player has altered so far, so that a change that is refused once it has been made, or
// that throws, can be taken back whole. While a log is open, a record's value that is written notes its old
// value (`Saved`), a record made or dropped notes it, and the first column that a table queues copies what
// that table had queued before. Only the tables and the values that the change touches are copied. What the
// player announces meanwhile waits in the log, so that no listener sees half a change: the change hands it
// out once it is whole, and a change taken back announces nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "game/server/player_change.h"
#include "game/server/row_update.h"
#include "game/server/table_param.h"

namespace ember {

class TableRecord;

class ChangeLog {
public:
    // An announcement held back until the change is whole.
    struct Announcement {
        Signal<const PlayerChange&>* on = nullptr;
        PlayerChange change;
    };
    using Announcements = std::vector<Announcement>;

    // Opens a log. A log opened while another is open belongs to the outer one: what it keeps is taken back
    // with the outer one too.
    ChangeLog();
    ChangeLog(const ChangeLog&) = delete;
    ChangeLog& operator=(const ChangeLog&) = delete;
    // A log that is closed without being kept takes its change back, so that a change that throws leaves
    // nothing of it behind.
    ~ChangeLog();

    // Whether a change is being made, so that writes must be noted.
    static bool Recording() { return !open_.empty(); }
    // Notes how to put back what is about to be altered.
    static void Note(std::function<void()> undo);
    // Before `record` queues a column: copies its queue, the first time in each open log.
    static void BeforeQueue(TableRecord& record);
    // Raises `change` on `on`, or while a change is being made holds it until that change is whole. Held
    // changes of one record add up, the gains and the losses each: one announcement tells by how much the
    // whole change raised it, and one by how much it lowered it.
    static void Announce(Signal<const PlayerChange&>& on, const PlayerChange& change);

    // `named`, then each other table whose queue has changed since the log was opened.
    std::vector<RowUpdate> Touched(std::vector<RowUpdate> named) const;
    // Puts back every value, record and queue as it was when the log was opened, and drops what it held
    // back to announce.
    void TakeBack();
    // Lets the change stand. The outermost log hands back what is to be announced, for the change to raise
    // once it is whole (`Raise`); a log inside another leaves it to the outer one.
    [[nodiscard]] Announcements Keep();
    static void Raise(const Announcements& announcements);

private:
    static inline std::vector<ChangeLog*> open_;
    // The undoing of every open log, oldest first; each log takes back its own part, from `first_` on.
    static inline std::vector<std::function<void()>> undo_;
    // What every open log holds back to announce, oldest first, from `first_announced_` on.
    static inline Announcements announced_;

    std::size_t first_ = 0;
    std::size_t first_announced_ = 0;
    bool kept_ = false;
    std::vector<std::pair<TableRecord*, TableParam>> queued_before_;
};

// A value of one of the player's records: read as it is, and written so that an open log can put it back.
template <class T>
class Saved {
public:
    Saved() = default;
    Saved(T value) : value_(std::move(value)) {}
    Saved(const Saved&) = default;
    Saved& operator=(const Saved& other) { return *this = other.value_; }
    Saved& operator=(T value) {
        NoteOld();
        value_ = std::move(value);
        return *this;
    }

    operator const T&() const { return value_; }
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }
    // For an array, a map or an optional value, read as itself.
    template <class Index>
    decltype(auto) operator[](const Index& index) const
        requires requires(const T& value) { value[index]; }
    {
        return value_[index];
    }
    auto begin() const
        requires requires(const T& value) { value.begin(); }
    {
        return value_.begin();
    }
    auto end() const
        requires requires(const T& value) { value.end(); }
    {
        return value_.end();
    }
    // For a change in place, such as to one entry of a map.
    T& Edit() {
        NoteOld();
        return value_;
    }

private:
    void NoteOld() {
        if (ChangeLog::Recording()) ChangeLog::Note([this, old = value_] { value_ = old; });
    }

    T value_{};
};

// Before `field` of one of the player's records is written in place: notes how to put it back. For the values
// that `Saved` cannot stand for as they are, such as an optional time.
template <class T>
void NoteValue(T& field) {
    if (ChangeLog::Recording()) ChangeLog::Note([&field, old = field] { field = old; });
}

// Before `map[key]` is written or made: notes how to put the entry back, or take it away.
template <class Map>
void NoteEntry(Map& map, const typename Map::key_type& key) {
    if (!ChangeLog::Recording()) return;
    const auto found = map.find(key);
    std::optional<typename Map::mapped_type> old;
    if (found != map.end()) old = found->second;
    ChangeLog::Note([&map, key, old] {
        if (old) {
            map.insert_or_assign(key, *old);
        } else {
            map.erase(key);
        }
    });
}

}  // namespace ember
