/*
 * Opens the rankings on the first of every ten calls and takes the tab to read from the same call
 * count, so successive looks move along the tab list.
 */
#include "tools/playtest/autoplay/ranking_chores.h"

#include <iterator>

namespace ember::playtest {
namespace {

constexpr int kRoundsBetweenLooks = 10;
constexpr double kLongestFetchSeconds = 30;

constexpr const char* kTabs[] = {"RankingPage/tab_power",   "RankingPage/tab_stage",
                                 "RankingPage/tab_level",   "RankingPage/tab_account",
                                 "RankingPage/tab_brother", "RankingPage/tab_damage"};

}  // namespace

void LookAtRankings(Hands& hands) {
    static int rounds = 0;
    // The count rises even when the button cannot be tapped, so a missed look waits ten more
    // calls.
    if (rounds++ % kRoundsBetweenLooks != 0 || !hands.Tap("Hud/btn_ranking")) return;
    const auto fetched = [] { return Hands::Sees("RankingPage") && !Hands::Sees("RankingPage/loading"); };
    if (!hands.WaitUntil(fetched, kLongestFetchSeconds)) return;
    // `rounds` is already incremented here: call 1 gives 1 / 10 = 0, call 11 gives 1, and call 61
    // gives 6 % 6 = 0 again.
    const int tab = rounds / kRoundsBetweenLooks % static_cast<int>(std::size(kTabs));
    if (hands.Tap(kTabs[tab])) hands.WaitUntil(fetched, kLongestFetchSeconds);
    if (hands.Tap("RankingPage/btn_info")) hands.ReturnTo("RankingPage");
}

}  // namespace ember::playtest
