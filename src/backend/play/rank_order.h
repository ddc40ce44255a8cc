#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/requests/undo_log.h"
#include "backend/storage/database.h"
#include "base/ticks.h"

namespace ember::backend {

// The order of each ranking, kept in memory so that a place among many is found without counting the
// way there. It is read again after another connection (an operator's) has written, and forgotten with a
// batch that is not committed.
class RankOrder {
public:
    struct Entry {
        double score = 0;
        Ticks reached = 0;
        std::int64_t account = 0;
    };

    // How many entries of the ranking come before this one, which has a score above 0.
    std::int64_t Ahead(Database& db, const std::string& column, const Entry& entry, UndoLog& undo);
    // After this service wrote an account's score: what the ranking held for it before and holds now.
    void Replace(const std::string& column, const std::optional<Entry>& before,
                 const std::optional<Entry>& after, UndoLog& undo);
    void RemoveAccount(std::int64_t account, UndoLog& undo);

private:
    std::vector<Entry>* Known(const std::string& column);

    std::optional<std::int64_t> data_version_;
    std::unordered_map<std::string, std::vector<Entry>> orders_;
};

// Higher scores first; among equal ones, whoever reached it first, and then the older account.
bool RanksBefore(const RankOrder::Entry& a, const RankOrder::Entry& b);

// What a batch changed that the top lists may show: the scores written, and the accounts renamed or gone.
// The service reads the lists anew for those that it moved once the batch is committed.
struct TopListChanges {
    struct Score {
        std::string column;
        std::optional<RankOrder::Entry> before, after;
    };

    std::vector<Score> scores;
    std::vector<std::int64_t> accounts;
};

}  // namespace ember::backend
