/*
 * Keeps rankings as sorted vectors, so that a place is found by binary search. Ahead fills a
 * vector from the database when it is first needed, and Replace and RemoveAccount carry later
 * writes into those already filled. Whatever fills or changes one adds an undo step that drops
 * them all, after which Ahead reads anew.
 */
#include "backend/play/rank_order.h"

#include <algorithm>
#include <tuple>

namespace ember::backend {
namespace {

using Entry = RankOrder::Entry;

bool IsRanked(const std::optional<Entry>& entry) {
    return entry && entry->score > 0;
}

}  // namespace

bool RanksBefore(const Entry& a, const Entry& b) {
    return std::tuple(-a.score, a.reached, a.account) < std::tuple(-b.score, b.reached, b.account);
}

std::vector<Entry>* RankOrder::Known(const std::string& column) {
    const auto entry = orders_.find(column);
    return entry == orders_.end() ? nullptr : &entry->second;
}

std::int64_t RankOrder::Ahead(Database& db, const std::string& column, const Entry& entry, UndoLog& undo) {
    // SQLite changes this value when another connection commits, not for this connection's own
    // writes, which Replace and RemoveAccount must follow.
    const auto version = db.Int("PRAGMA data_version");
    if (version != data_version_) {
        orders_.clear();
        data_version_ = version;
    }
    std::vector<Entry>* order = Known(column);
    if (!order) {
        order = &orders_[column];
        // It holds what this batch wrote, which is not committed yet.
        undo.Add([this] { orders_.clear(); });
        Query scores = db.Select(
            "SELECT score, reached, account FROM scores WHERE ranking = ? AND score > 0 "
            "ORDER BY score DESC, reached, account",
            column);
        while (scores.Next()) order->push_back({scores.Real(0), scores.Int(1), scores.Int(2)});
    }
    // The index is the count: with scores 90, 70 and 70, the later of the two 70s gets 2.
    return std::ranges::lower_bound(*order, entry, RanksBefore) - order->begin();
}

void RankOrder::Replace(const std::string& column, const std::optional<Entry>& before,
                        const std::optional<Entry>& after, UndoLog& undo) {
    std::vector<Entry>* order = Known(column);
    // An order not read yet needs no change, since Ahead will read this write with the rest.
    if (!order) return;
    undo.Add([this] { orders_.clear(); });
    if (IsRanked(before)) {
        // `before` must match the held entry in score and time too, or the search lands elsewhere
        // and the account check erases nothing.
        const auto found = std::ranges::lower_bound(*order, *before, RanksBefore);
        if (found != order->end() && found->account == before->account) order->erase(found);
    }
    if (IsRanked(after)) order->insert(std::ranges::upper_bound(*order, *after, RanksBefore), *after);
}

void RankOrder::RemoveAccount(std::int64_t account, UndoLog& undo) {
    if (orders_.empty()) return;
    undo.Add([this] { orders_.clear(); });
    for (auto& [column, order] : orders_) {
        std::erase_if(order, [account](const Entry& entry) { return entry.account == account; });
    }
}

}  // namespace ember::backend
