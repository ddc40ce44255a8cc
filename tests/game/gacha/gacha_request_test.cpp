/*
 * Checks the prices and reward counts of gacha requests against small chart tables written as CSV.
 * A test sets tickets, experience or a core level on the main user, then reads what the request
 * builders return for a track. That user is global, so the fixture installs a new one for each
 * test and clears it afterwards. The fill of the level bar and the step to the next goods level
 * are checked here as well.
 */
#include "game/gacha/gacha_request.h"

#include <gtest/gtest.h>

#include "base/format.h"
#include "game/gacha/widgets/gacha_level_bar.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

using enum GachaCategory;

class GachaRequests : public testing::Test {
protected:
    GachaRequests() {
        CurrentUser::SetMain(std::make_unique<CurrentUser>());
        // Fetched only after SetMain, so that the tracks are read into the new user.
        CurrentUser& user = CurrentUser::main();
        user.ReadTracks(TestRows::Loading(), nullptr);
    }
    ~GachaRequests() override { CurrentUser::SetMain(nullptr); }

    // A draw costs 30 cash on every track.
    void SetTicketsPerDraw(int tickets) {
        // The four charts get the same single row, so a difference between categories comes from
        // the code and not from the tables.
        for (const char* chart : {"gacha_setting", "gacha_g", "gacha_r", "gacha_n"}) {
            charts.Set(chart, Format("gacha_id,need_count,cash_count,buy_goods_count\n1,99,30,{0}", tickets));
        }
    }

    TestCharts charts;
};

TEST_F(GachaRequests, AHundredDrawsHaveAFixedCashPriceExceptForCrystals) {
    SetTicketsPerDraw(1);
    // Ten draws follow the chart, 10 × 30 = 300. A hundred cost 9000 instead of 100 × 30, except
    // for maxup, which keeps to 3000.
    for (const auto& [category, hundred] :
         {std::pair{weapon, 9000}, {maxup, 3000}, {ring, 9000}, {pendant, 9000}}) {
        EXPECT_EQ(GachaRequest::Cash(GachaTrack::Of(category), 10).prices[0].amount, 300);
        EXPECT_EQ(GachaRequest::Cash(GachaTrack::Of(category), 100).prices[0].amount, hundred);
    }
}

TEST_F(GachaRequests, CashPaysForTheDrawsThatTheTicketsDoNotCover) {
    // Tickets pay for whole draws only: 23 held at 5 a draw cover 4 draws for 20 tickets, and the
    // other 6 cost 6 × 30 = 180. In a hundred weapon draws, each one left uncovered costs 90, so
    // 60 × 90 = 5400, while for rings it stays at 30, so 60 × 30 = 1800.
    const struct {
        GachaCategory category;
        int per_draw, held, count, tickets, cash;
    } cases[] = {
        {weapon, 1, 3, 10, 3, 210}, {weapon, 1, 40, 100, 40, 5400}, {ring, 1, 40, 100, 40, 1800},
        {maxup, 1, 0, 1, 0, 30},    {pendant, 5, 23, 10, 20, 180},  {weapon, 2, 50, 10, 20, 0},
    };
    for (const auto& each : cases) {
        SetTicketsPerDraw(each.per_draw);
        const GachaTrack& track = GachaTrack::Of(each.category);
        CurrentUser::main().Set(track.ticket, each.held);
        const GachaRequest request = GachaRequest::TicketAndCash(track, each.count);
        EXPECT_EQ(request.prices[0].amount, each.tickets) << each.held;
        EXPECT_EQ(request.prices[1].amount, each.cash) << each.held;
    }
}

TEST_F(GachaRequests, ALevelWithoutATicketPriceSellsNoTicketDraws) {
    ExpectErrors errors("no ticket price");
    SetTicketsPerDraw(0);
    const GachaTrack& track = GachaTrack::Of(ring);
    CurrentUser::main().Set(track.ticket, 50);
    // The player has plenty of both, so only the missing ticket price can make the draws
    // unaffordable.
    CurrentUser::main().Set(ItemID::cash, 1e9);
    EXPECT_EQ(GachaRequest::Ticket(track, 10).prices[0].amount, kUnaffordable);
    for (const Price& price : GachaRequest::TicketAndCash(track, 10).prices) {
        EXPECT_EQ(price.amount, kUnaffordable) << "the cash would otherwise pay for nothing";
    }
    EXPECT_TRUE(GachaRequest::Cash(track, 10).CanBePaid());
}

TEST_F(GachaRequests, TheLevelBarIsFullOnALevelThatAsksForNoDraws) {
    // Progress is the share of the level that is done, held between 0 and 1: 5 in 0..10 gives 0.5,
    // while 25 and 4 in 10..20 give 1 and 0. Where last is not above start there is nothing to
    // divide by, and the bar is full even when exp lies below start.
    const struct {
        int start, last, exp;
        double progress;
    } cases[] = {{0, 10, 5, 0.5}, {10, 20, 25, 1}, {5, 5, 5, 1}, {5, 5, 2, 1}, {8, 3, 2, 1}, {10, 20, 4, 0}};
    GachaItem& item = GachaTrack::Of(weapon).item();
    for (const auto& each : cases) {
        GachaSettingDesign row;
        row.start_count = each.start;
        row.last_count = each.last;
        item.set_exp(each.exp);
        EXPECT_EQ(GachaLevelBar::Progress(item, row), each.progress)
            << each.start << ".." << each.last << " at " << each.exp;
    }
}

TEST_F(GachaRequests, OnlyTheCrystalTrackTakesTheExtraAdvertisementsCountFromItsTable) {
    // Both tables say 7, so the 10 expected for the weapon track cannot have come from either.
    for (const char* chart : {"gacha_ad", "gacha_g_ad"}) charts.Set(chart, "type_id,reward_count\n1,7");
    EXPECT_EQ(GachaRequest::Ads(GachaTrack::Of(weapon)).reward_count, 7);
    EXPECT_EQ(GachaRequest::ExtraAds(GachaTrack::Of(weapon)).reward_count, 10);
    EXPECT_EQ(GachaRequest::ExtraAds(GachaTrack::Of(maxup)).reward_count, 7);
}

TEST_F(GachaRequests, TheGoodsPriceStopsRisingAtItsLastRow) {
    charts.Set("gacha_goods", "goods_id\n1\n2");
    GachaItem& item = GachaTrack::Of(weapon).item();
    EXPECT_EQ(NextCoreLevel(item), 2);
    // Level 2 is the last row, so the next level is 2 again and not 3, for which there is no row.
    item.set_core_level(2);
    EXPECT_EQ(NextCoreLevel(item), 2);
}

}  // namespace
}  // namespace ember
