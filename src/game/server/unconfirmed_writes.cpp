/*
 * Accumulates changes and stamps each with the number of the first write that will carry it.
 * `NextWrite` copies everything held without removing it, and `Confirm` drops what the confirmed
 * write or an earlier one carried first. Comparing numbers is enough, because a later write
 * repeats whatever is still held.
 */
#include "game/server/unconfirmed_writes.h"

#include <algorithm>

namespace ember {

void UnconfirmedWrites::Add(PlayerTable table, const TableParam& param) {
    // An empty set must not raise the revision or make `Holds` true for a table without columns.
    if (param.empty()) return;
    ++revisions_[table];
    auto held = std::ranges::find(tables_, table, &Table::name);
    if (held == tables_.end()) held = tables_.insert(held, {table, {}});
    for (const auto& [name, value] : param) {
        // A changed column gets a new stamp. Set before write 1 it has 1; changed after that write
        // was taken it has 2, so `Confirm(1)` keeps it and `Confirm(2)` drops it.
        held->columns.insert_or_assign(name, Column{value, next_write_});
    }
}

void UnconfirmedWrites::Add(const platform::Redemptions& redemptions) {
    for (const std::string& receipt : redemptions.receipts) receipts_[receipt] = next_write_;
    for (const std::string& grant : redemptions.grants) grants_[grant] = next_write_;
    if (!redemptions.nickname.empty()) nickname_ = {redemptions.nickname, next_write_};
}

UnconfirmedWrites::Write UnconfirmedWrites::NextWrite() {
    Write write;
    write.number = next_write_++;
    for (const Table& table : tables_) {
        TableParam param;
        for (const auto& [name, column] : table.columns) param.Set(name, column.value);
        write.tables.emplace_back(table.name, std::move(param));
    }
    for (const auto& receipt : receipts_) write.redemptions.receipts.push_back(receipt.first);
    for (const auto& grant : grants_) write.redemptions.grants.push_back(grant.first);
    if (nickname_) {
        write.redemptions.nickname = nickname_->name;
        // `RefuseNickname` compares this: if write 4 is refused after write 5 took the name too,
        // the name stays.
        nickname_->last_write = write.number;
    }
    return write;
}

void UnconfirmedWrites::Confirm(std::int64_t write_number) {
    for (Table& table : tables_) {
        std::erase_if(table.columns, [write_number](const auto& column) {
            return column.second.first_write <= write_number;
        });
    }
    // `Holds` and `empty` look only at the tables, so one without columns has to go. Added again
    // later, it takes its place at the end.
    std::erase_if(tables_, [](const Table& table) { return table.columns.empty(); });

    const auto carried = [write_number](const auto& id) { return id.second <= write_number; };
    std::erase_if(receipts_, carried);
    std::erase_if(grants_, carried);
    if (nickname_ && nickname_->first_write <= write_number) nickname_.reset();
}

bool UnconfirmedWrites::RefuseNickname(std::int64_t write_number) {
    if (!nickname_ || nickname_->last_write != write_number) return false;
    nickname_.reset();
    return true;
}

bool UnconfirmedWrites::Holds(PlayerTable table) const {
    return std::ranges::find(tables_, table, &Table::name) != tables_.end();
}

int UnconfirmedWrites::Revision(PlayerTable table) const {
    const auto found = revisions_.find(table);
    return found == revisions_.end() ? 0 : found->second;
}

}  // namespace ember
