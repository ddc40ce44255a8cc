/*
 * Makes the gateway's calls for probability cards, rankings, push tokens and the operators' mail.
 * The reads of cards and rankings go through RequestQuietly and RowsOf, which reduce an answer to
 * its rows or to none and leave the explaining to the caller. The mail poll instead raises its
 * failures on the error signal, and loops without an end, sleeping until the time that
 * NextMailPoll gave.
 */
#include "base/format.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/tier_items.h"
#include "game/server/admin_mail.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "platform/platform.h"

namespace ember {
namespace {

namespace calls = platform::calls;

constexpr int kRankingLength = 100;
constexpr int kMaxPosts = 50;

// What the ranking page shows beside a score.
std::string RankingExtra(const CurrentUser& user) {
    // The fields are told apart by position alone, so their order must stay. Costume 3, total
    // level 120, grade 2 and country 7 give "3,120,0,2,7".
    return Format("{0},{1},0,{2},{3}", user.costume_id(), user.total_rir_level(), user.tier().grade(),
                  static_cast<int>(user.country));
}

std::optional<std::vector<Row>> RowsOf(const ServerResponse& response, std::string_view member) {
    // None stands for a failed call and an empty list for an answer without rows.
    // GetMyRankingEntry passes that difference on, while GetMyRanking folds both into none.
    if (!response.IsSuccess()) return std::nullopt;
    const std::vector<platform::Row> rows = response.Rows(member);
    return std::vector<Row>(rows.begin(), rows.end());
}

}  // namespace

Task<std::optional<std::vector<Row>>> BackEndAssistant::GetProbability(std::string card_name, int count) {
    const auto& cards = ChartAssistant::main().probability_cards;
    const auto card = cards.find(card_name);
    if (card == cards.end()) co_return std::nullopt;

    const auto elements = RowsOf(co_await RequestQuietly(calls::Draw(card->second, count)), "elements");
    // A short draw counts as a failed one: 10 elements for a count of 11 give none.
    co_return elements&& std::ssize(*elements) == count ? elements : std::nullopt;
}

Task<bool> BackEndAssistant::UpdateMyRanking(std::string uuid, std::string column, double score) {
    const auto keys = indates.find(PlayerTable::user_ranking);
    // The update names the player's ranking row by its inDate, so without that key nothing is
    // sent.
    if (keys == indates.end()) co_return false;

    const platform::TableParam param = {{column, score}, {"extra", RankingExtra(CurrentUser::main())}};
    const ServerResponse response = co_await RequestQuietly(
        calls::UpdateScore(uuid, NameOf(PlayerTable::user_ranking), keys->second.inDate, param));
    // A failure other than a ranking reset leaves the flag as the last update set it.
    if (response.IsSuccess()) reset_ranking_time = false;
    if (response.kind() == protocol::ErrorKind::ranking_reset) reset_ranking_time = true;
    co_return response.IsSuccess();
}

Task<std::optional<Row>> BackEndAssistant::GetMyRanking(std::string uuid) {
    const auto rows = co_await GetMyRankingEntry(std::move(uuid));
    if (!rows || rows->empty()) co_return std::nullopt;
    co_return rows->front();
}

Task<std::optional<std::vector<Row>>> BackEndAssistant::GetMyRankingEntry(std::string uuid) {
    co_return RowsOf(co_await RequestQuietly(calls::GetMyRank(uuid)), "rows");
}

Task<std::optional<std::vector<Row>>> BackEndAssistant::GetRanking(std::string uuid) {
    co_return RowsOf(co_await RequestQuietly(calls::GetRankList(uuid, kRankingLength)), "rows");
}

Routine BackEndAssistant::RegisterNotification() {
    const bool wanted = CurrentUser::main().device.enable_push;
    // The answer is not waited for, so a failed registration goes unnoticed here.
    Request(wanted ? calls::PutPushToken(platform::Current().PushToken()) : calls::DeletePushToken());
    co_await NextFrame();
}

void BackEndAssistant::ReceiveAdminMail() {
    Restart(mail_poll_, RoutineReceiveAdminMail());
}

Routine BackEndAssistant::RoutineReceiveAdminMail() {
    while (true) {
        // Taken before the request, so that the time the answer takes comes off the sleep. A poll
        // at 10:05:00 that is answered at 10:05:20 sleeps 25 minutes and 40 seconds, until 10:31.
        const Ticks next_poll = NextMailPoll(TrueTime::NowLocal());
        const ServerResponse response = co_await Request(calls::GetPostList(kMaxPosts));
        if (response.IsSuccess()) {
            CurrentUser& user = CurrentUser::main();
            ReadAdminMails(user, response);
            user.changed.Raise({PlayerTable::user_mail});
        } else {
            error.Raise(response);
        }
        co_await Seconds(TicksToSeconds(next_poll - TrueTime::NowLocal()));
    }
}

}  // namespace ember
