#include "game/server/change_log.h"

#include <algorithm>

#include "game/server/table_record.h"

namespace ember {

ChangeLog::ChangeLog() : first_(undo_.size()), first_announced_(announced_.size()) {
    open_.push_back(this);
}

ChangeLog::~ChangeLog() {
    if (!kept_) TakeBack();
    std::erase(open_, this);
    if (open_.empty()) {
        undo_.clear();
        announced_.clear();
    }
}

void ChangeLog::Note(std::function<void()> undo) {
    undo_.push_back(std::move(undo));
}

void ChangeLog::BeforeQueue(TableRecord& record) {
    for (ChangeLog* log : open_) {
        if (std::ranges::count(log->queued_before_, &record, &std::pair<TableRecord*, TableParam>::first) > 0)
            continue;
        log->queued_before_.emplace_back(&record, record.pending());
    }
}

void ChangeLog::Announce(Signal<const PlayerChange&>& on, const PlayerChange& change) {
    if (!Recording()) return on.Raise(change);
    // Only what the innermost log holds adds up, so that taking it back takes its part of each sum too. Gains
    // add up, and losses, each on their own, so that a change that pays gold and grants gold tells of both;
    // a change that tells by nothing is told once.
    const auto sign = [](double by) { return (by > 0) - (by < 0); };
    const auto same = [&](const Announcement& held) {
        return held.on == &on && held.change.table == change.table && held.change.id == change.id &&
               sign(held.change.change) == sign(change.change);
    };
    const auto from = announced_.begin() + static_cast<std::ptrdiff_t>(open_.back()->first_announced_);
    const auto found = std::find_if(from, announced_.end(), same);
    if (found == announced_.end()) {
        announced_.push_back({&on, change});
    } else {
        found->change.change += change.change;
    }
}

ChangeLog::Announcements ChangeLog::Keep() {
    kept_ = true;
    if (open_.empty() || open_.front() != this) return {};
    return std::exchange(announced_, {});
}

void ChangeLog::Raise(const Announcements& announcements) {
    for (const Announcement& each : announcements) each.on->Raise(each.change);
}

std::vector<RowUpdate> ChangeLog::Touched(std::vector<RowUpdate> named) const {
    // A table may be named twice, bare (its queue) and with columns: the gateway takes both.
    std::vector<RowUpdate> touched = std::move(named);
    for (const auto& [record, before] : queued_before_) {
        if (record->pending() == before) continue;
        if (std::ranges::count(touched, record->table(), &RowUpdate::table) == 0)
            touched.emplace_back(record->table());
    }
    return touched;
}

void ChangeLog::TakeBack() {
    // Nothing that is put back is noted again.
    const std::vector<ChangeLog*> open = std::exchange(open_, {});
    while (undo_.size() > first_) {
        const std::function<void()> undo = std::move(undo_.back());
        undo_.pop_back();
        undo();
    }
    for (auto& [record, before] : queued_before_) record->queue() = std::move(before);
    queued_before_.clear();
    announced_.resize(std::min(announced_.size(), first_announced_));
    open_ = open;
}

}  // namespace ember
