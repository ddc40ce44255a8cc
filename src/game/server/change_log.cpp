#include "game/server/change_log.h"

#include <algorithm>

#include "game/server/table_record.h"

namespace ember {

ChangeLog::ChangeLog() : first_(undo_.size()) {
    open_.push_back(this);
}

ChangeLog::~ChangeLog() {
    std::erase(open_, this);
    if (open_.empty()) undo_.clear();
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
    open_ = open;
}

}  // namespace ember
