/*
 * Takes players' scores, answers with their own rank and the top lists, and resets a ranking with
 * rewards. WriteScore stores a score in the player's row and in `scores`, then hands the entry
 * before and after to the order in memory, which GetOwnRank asks, and to the batch's changes, from
 * which Moved tells which lists to read again. GetTopRanks answers from lists encoded beforehand
 * when the context has them. Entries with a score of 0 or less are left out of the orders, the
 * lists and the rewards alike.
 */
#include "backend/play/rankings.h"

#include <fmt/format.h>

#include "backend/content/publisher.h"
#include "backend/play/mail.h"
#include "backend/play/player_rows.h"
#include "backend/storage/settings.h"
#include "base/numbers.h"
#include "rules/rankings.h"

namespace ember::backend {
namespace {

constexpr std::string_view kScoreTable = "user_ranking";

// The view returned points into kRankings, not into the request, so it stays valid after the
// request is gone.
std::string_view RankingColumn(const Context& context) {
    const std::string& id = context.arguments.Text("ranking");
    for (const Ranking& ranking : kRankings) {
        if (ranking.id == id) return ranking.column;
    }
    throw NotFound("no such ranking");
}

std::string ResetSetting(std::string_view column) {
    return fmt::format("reset_ends:{}", column);
}

// `entry` starts with the score's text, the nickname and the extra text.
Json RankRow(std::int64_t rank, const Query& entry) {
    Json row;
    row["rank"]["N"] = std::to_string(rank);
    row["score"]["N"] = entry.Text(0);
    row["nickname"]["S"] = entry.Text(1);
    row["extra"]["S"] = entry.Text(2);
    return row;
}

// Index 0 holds rank 1. The sorting must agree with RanksBefore, or the rewards would go by other
// ranks than players were shown.
std::vector<std::int64_t> AccountsByRank(Database& db, std::string_view column) {
    std::vector<std::int64_t> accounts;
    Query scores = db.Select(
        "SELECT account FROM scores WHERE ranking = ? AND score > 0 "
        "ORDER BY score DESC, reached, account",
        column);
    while (scores.Next()) accounts.push_back(scores.Int(0));
    return accounts;
}

int MailRewards(Database& db, const Ranking& ranking, const std::vector<std::int64_t>& accounts, Ticks now) {
    const bool is_damage = ranking.id == kDamageRanking.id;
    const CsvTable bands = PublishedTable(db, is_damage ? "DG_tr_rank" : "rank_ui");
    int sent = 0;
    for (const auto& band : bands.rows) {
        const auto number = [&](const char* name) { return Parse<int>(band[bands.ColumnIndex(name)]); };
        // A band may reach past the ranked accounts: for ranks 11 to 50 with 23 accounts this
        // mails 11 to 23, and with 8 accounts the loop does not run.
        const int last = std::min<int>(number("Rank_max"), accounts.size());
        // Ranks start at 1 whatever the table says, since `rank - 1` indexes the accounts.
        for (int rank = std::max(1, number("Rank_min")); rank <= last; ++rank) {
            const Mail mail{.title = fmt::format("Ranking reward: {} #{}", ranking.column, rank),
                            .content = "",
                            .goods = {number("link_goods_id"), 1}};
            DeliverMail(db, accounts[rank - 1], mail, now);
            ++sent;
        }
    }
    return sent;
}

// Null when the account has no row in this ranking. A stored score of 0 or less is returned as it
// is, and those who use the entry leave it out.
std::optional<RankOrder::Entry> StoredEntry(Context& context, const std::string& column) {
    Query stored = context.db.Select("SELECT score, reached FROM scores WHERE account = ? AND ranking = ?",
                                     context.player.account, column);
    if (!stored.Next()) return std::nullopt;
    return RankOrder::Entry{stored.Real(0), stored.Int(1), context.player.account};
}

}  // namespace

Reply WriteScore(Context& context) {
    const std::string column(RankingColumn(context));
    // ResetRanking stores the time at which the pause ends; a score sent at exactly that time is
    // taken.
    if (context.now < IntSetting(context.db, ResetSetting(column))) {
        throw Refusal(428, protocol::ErrorKind::ranking_reset, "this ranking is being reset");
    }
    if (context.arguments.Text("table") != kScoreTable) throw BadRequest("scores go elsewhere");
    const Json& columns = context.arguments.Object("columns");
    // The score is a text under the ranking's own column, as in {"<column>": {"N": "120"}}, and
    // the extra text is under "extra" as "S". The latter is read with Line because other players
    // are shown it.
    const std::string& score = Arguments(Arguments(columns).Object(column.c_str())).Text("N");
    const std::string& extra = Arguments(Arguments(columns).Object("extra")).Line("S");

    MergeColumns(context.db, context.memory.recent_rows, context.player.account, kScoreTable,
                 context.arguments.Text("inDate"), columns, context.column_texts);
    // Read before the write below, which overwrites the score and time by which Replace finds the
    // old entry.
    const auto before = StoredEntry(context, column);
    // The game sends its score again each time it shows the ranking, mostly as it was.
    const int changed = context.db.Run(
        "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, ?6) ON CONFLICT DO UPDATE "
        "SET score = ?3, score_text = ?4, reached = IIF(score = ?3, reached, ?5), extra = ?6 "
        "WHERE score_text IS NOT ?4 OR extra IS NOT ?6",
        context.player.account, column, TryParse<double>(score).value(), score, context.now, extra);
    // Neither text differs from what is stored, so no place and no list can have moved. A new
    // extra text with the same score does go on, but keeps its `reached` and so its place.
    if (changed == 0) return Done();
    // Last, since nothing may fail once the order in memory has followed.
    const auto after = StoredEntry(context, column);
    context.memory.ranks.Replace(column, before, after, context.memory.undo);
    // Noted even when the place is the same, since the lists also show the extra text.
    context.memory.top_changes.scores.push_back({column, before, after});
    return Done();
}

// A score of 0 or less has no place, in the lists as at a reset's rewards.
Reply GetOwnRank(Context& context) {
    const std::string_view column = RankingColumn(context);
    Query own = context.db.Select(
        "SELECT s.score_text, a.nickname, s.extra, s.score, s.reached FROM scores s "
        "JOIN accounts a ON a.id = s.account WHERE s.account = ? AND s.ranking = ? AND s.score > 0",
        context.player.account, column);
    Json rows = Json::array();
    // Without a score above 0 the answer is an empty list of rows, not a refusal.
    if (own.Next()) {
        // Counting the places ahead would take as long as there are.
        const std::int64_t ahead = context.memory.ranks.Ahead(
            context.db, std::string(column), {own.Real(3), own.Int(4), context.player.account},
            context.memory.undo);
        // With nobody ahead the rank is 1.
        rows.push_back(RankRow(ahead + 1, own));
    }
    return Answer({{"rows", std::move(rows)}});
}

Reply GetTopRanks(Context& context) {
    const std::string_view column = RankingColumn(context);
    // The lower bound of 1 matters to List::Answer, which looks up `limit - 1`.
    const std::int64_t limit = context.arguments.Int("limit", 1, TopLists::kLongest);
    if (context.top_lists) return context.top_lists->Answer(column, limit);
    // Read for this answer alone, which shares it with no other.
    Reply reply = TopLists::List::Read(context.db, column, limit).Answer(limit);
    // Copies the text into the reply's own body; the pointer taken out keeps the text alive until
    // the copy is made.
    if (reply.shared_body) reply.body = *std::exchange(reply.shared_body, nullptr);
    return reply;
}

// The accounts are copied out first, because the delete below removes the order that the rewards
// go by. This works on the database alone: it updates neither the orders nor the top lists held in
// memory.
int ResetRanking(Database& db, const Ranking& ranking, Ticks now, Ticks pause) {
    const std::vector<std::int64_t> accounts = AccountsByRank(db, ranking.column);
    const int sent = MailRewards(db, ranking, accounts, now);
    // The game loads its best scores from this row and would otherwise send the old one again.
    for (const std::int64_t account : accounts) {
        try {
            MergeColumns(db, account, kScoreTable, EnsureRow(db, account, kScoreTable, now),
                         {{ranking.column, NumberColumn("0")}});
        } catch (const Refusal&) {
            // A row stuffed to its limit must not hold up the reset for everyone.
        }
    }
    db.Run("DELETE FROM scores WHERE ranking = ?", ranking.column);
    PutSetting(db, ResetSetting(ranking.column), now + pause);
    return sent;
}

// A list has the same index here as its ranking has in kRankings, which IndexOf relies on.
TopLists::TopLists(Database& db) {
    for (std::size_t i = 0; i < kRankings.size(); ++i)
        lists_[i] = List::Read(db, kRankings[i].column, kLongest);
}

// The lists not named are copied with their pointer to the same text, so nothing is encoded again
// for them, and `before` stays as it was for those still reading it.
TopLists::TopLists(const TopLists& before, Database& db, std::span<const std::string_view> columns)
    : lists_(before.lists_) {
    for (const std::string_view column : columns) lists_[IndexOf(column)] = List::Read(db, column, kLongest);
}

Reply TopLists::Answer(std::string_view column, std::int64_t limit) const {
    return lists_[IndexOf(column)].Answer(limit);
}

// Some of the views returned point into `changes`, which must therefore outlive them.
std::vector<std::string_view> TopLists::Moved(const TopListChanges& changes) const {
    std::vector<std::string_view> moved;
    const auto add = [&moved](std::string_view column) {
        // A ranking is named once however many changes touch it, so its list is read again once.
        if (std::ranges::count(moved, column) == 0) moved.push_back(column);
    };
    for (const TopListChanges::Score& change : changes.scores) {
        const List& list = lists_[IndexOf(change.column)];
        // At or above the last listed, or anywhere while the list is short.
        const auto is_within = [&list](const std::optional<RankOrder::Entry>& entry) {
            if (!entry || entry->score <= 0) return false;
            // With a full list that ends at score 500, going from 300 to 400 moves nothing, while
            // 300 to 600 enters and 600 to 300 leaves. Both entries are tested because either
            // alone would miss one of these.
            return list.entries.size() < kLongest || !RanksBefore(list.entries.back(), *entry);
        };
        if (is_within(change.before) || is_within(change.after)) add(change.column);
    }
    for (const std::int64_t account : changes.accounts) {
        for (std::size_t i = 0; i < kRankings.size(); ++i) {
            const auto is_account = [account](const RankOrder::Entry& entry) {
                return entry.account == account;
            };
            if (std::ranges::any_of(lists_[i].entries, is_account)) add(kRankings[i].column);
        }
    }
    return moved;
}

std::size_t TopLists::IndexOf(std::string_view column) {
    for (std::size_t i = 0; i < kRankings.size(); ++i) {
        if (kRankings[i].column == column) return i;
    }
    throw NotFound("no such ranking");
}

// Row by row as the whole would be encoded, so that a shorter list is a start of the longest.
TopLists::List TopLists::List::Read(Database& db, std::string_view column, std::int64_t limit) {
    Query top = db.Select(
        "SELECT s.score_text, a.nickname, s.extra, s.score, s.reached, s.account FROM scores s "
        "JOIN accounts a ON a.id = s.account WHERE s.ranking = ? AND s.score > 0 "
        "ORDER BY s.score DESC, s.reached, s.account LIMIT ?",
        column, limit);
    List list;
    std::string text = R"({"rows":[)";
    while (top.Next()) {
        if (!list.entries.empty()) text += ',';
        // Added before the row is encoded, so that the size is the row's rank, starting at 1.
        list.entries.push_back({top.Real(3), top.Int(4), top.Int(5)});
        text += backend::Answer(RankRow(static_cast<std::int64_t>(list.entries.size()), top)).body;
        // The end lies before the comma that the next row adds, so a cut here needs only the
        // closing brackets.
        list.row_ends.push_back(text.size());
    }
    text += "]}";
    list.text = std::make_shared<const std::string>(std::move(text));
    return list;
}

Reply TopLists::List::Answer(std::int64_t limit) const {
    // Also taken when the list is empty, whose text is {"rows":[]}, so the lookups below always
    // find a row.
    if (static_cast<std::size_t>(limit) >= row_ends.size()) return {200, {}, text};
    std::string body;
    // For a limit of 10 this is the text up to the end of the tenth row, at index 9, and two bytes
    // for the closing brackets.
    body.reserve(row_ends[limit - 1] + 2);
    body.append(*text, 0, row_ends[limit - 1]).append("]}");
    return {200, std::move(body)};
}

}  // namespace ember::backend
