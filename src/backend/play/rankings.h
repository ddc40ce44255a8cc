#pragma once

#include <array>
#include <span>

#include "backend/requests/context.h"
#include "rules/rankings.h"

namespace ember::backend {

// The six leaderboards. Among equal scores, whoever reached it first ranks higher.

Reply WriteScore(Context& context);
Reply GetOwnRank(Context& context);
Reply GetTopRanks(Context& context);

// Mails the rewards of the published rank bands, empties the ranking and refuses scores for
// `pause`. Returns the number of mails sent.
int ResetRanking(Database& db, const Ranking& ranking, Ticks now, Ticks pause);

// The top of every ranking as a game is answered, encoded once when it changes and then only copied. The
// writer makes a new one after a batch that moved a list, and those who read share it as it was made.
class TopLists {
public:
    // The most that a game may ask for.
    static constexpr int kLongest = 100;

    // Every ranking's, as the database holds them.
    explicit TopLists(Database& db);
    // These, with the lists of the rankings named read again.
    TopLists(const TopLists& before, Database& db, std::span<const std::string_view> columns);

    // The answer to a game that asks for the first `limit`, from 1 to kLongest. An answer of the whole list
    // shares its bytes with every other.
    Reply Answer(std::string_view column, std::int64_t limit) const;
    // The rankings whose lists the changes may have moved: those where an entry enters, leaves or moves
    // within the list, and those that list an account renamed or gone.
    std::vector<std::string_view> Moved(const TopListChanges& changes) const;

    // One ranking's first entries, at most `limit`.
    struct List {
        static List Read(Database& db, std::string_view column, std::int64_t limit);
        Reply Answer(std::int64_t limit) const;

        // {"rows":[...]}, which every answer of the whole list shares, and where each row ends in it.
        std::shared_ptr<const std::string> text;
        std::vector<std::size_t> row_ends;
        std::vector<RankOrder::Entry> entries;
    };

private:
    static std::size_t IndexOf(std::string_view column);

    std::array<List, kRankings.size()> lists_;
};

}  // namespace ember::backend
