/*
 * Covers pay for time away, from the kill count and the rewards rolled for it to the page that
 * collects them. The plain tests set small charts to make the sums exact, while the fixture opens
 * the page on a player and checks that time is paid once and kept when it cannot be paid.
 */
#include "game/hud/offline/offline_earnings.h"

#include <gtest/gtest.h>

#include "game/data/chart_assistant.h"
#include "game/hud/offline/offline_earning_page.h"
#include "game/items/economy/change.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_device.h"
#include "tests/game/support/test_player.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

TEST(OfflineEarnings, KillsFollowTheTimeUpToTheCap) {
    TestCharts charts;
    // The first row is the seconds per kill, the second the cap in seconds. 29 seconds give 2
    // whole kills, and 10 hours are cut to 28800 seconds, which give 2880.
    charts.Set("default_value", "default_id,value_type,set_time\n1,3,10\n2,4,28800");
    EXPECT_EQ(OfflineKills(29 * kTicksPerSecond), 2);
    EXPECT_EQ(OfflineKills(10 * kTicksPerHour), 2880);
    EXPECT_EQ(OfflineKills(-kTicksPerHour), 0);
}

TEST(OfflineEarnings, UnusableSettingsGiveNoKills) {
    // A zero interval, a negative cap and either row missing. The answer is no value, which
    // callers can tell from a real count of 0.
    for (const std::string rows : {"1,3,0\n2,4,28800", "1,3,10\n2,4,-1", "1,3,10", "2,4,28800"}) {
        TestCharts charts;
        charts.Set("default_value", "default_id,value_type,set_time\n" + rows);
        EXPECT_EQ(OfflineKills(kTicksPerHour), std::nullopt) << rows;
    }
}

TEST(OfflineEarnings, EveryKillPaysGoldAndCoresAndADroppedWeaponIsAWeapon) {
    TestDevice device;
    device.charts.Set("reward", "reward_id,COIN\n1,7");
    device.charts.Set("stage_prob", "prob_id,reward_kind,link_kind_value,count,percent\n1,3,1102,2,100000");
    device.Play();

    // Ten kills at 7 coins make 70, and a certain drop of 2 makes 20 weapons.
    ASSERT_TRUE(Commit({.kind = ChangeKind::income, .goods = RollOfflineRewards(10).value().goods}));
    CurrentUser& user = CurrentUser::main();
    EXPECT_EQ(user[ItemID::game_money], 70);
    EXPECT_DOUBLE_EQ(user[ItemID::core], 50);
    EXPECT_EQ(user[1102].real_count(), 20);
}

class OfflinePayment : public PlayerTest {
protected:
    static void Collect() {
        OpenWith<OfflineEarningPage, OfflineEarningController>(SafeAreaType::front_safe_area);
    }
    static double Gold() { return CurrentUser::main()[ItemID::game_money]; }
    static Ticks StoredTime() { return CurrentUser::main().acc_offline_bonus_ticks(); }
};

TEST_F(OfflinePayment, TheTimeSinceLoadingIsPaidOnceAndNotAgainAfterAKill) {
    // Even a stored time of a day below zero must not eat up the time skipped next.
    CurrentUser::main().set_acc_offline_bonus_ticks(-kTicksPerDay);
    Skip(120);
    Collect();
    EXPECT_EQ(Gold(), 25);
    Opened<OfflineEarningPage>()->Close();
    Wait(1);
    Collect();
    EXPECT_EQ(Gold(), 25);
    Wait(1);

    Restart();
    EXPECT_LT(StoredTime(), 10 * kTicksPerSecond);
}

TEST_F(OfflinePayment, UnusableSettingsKeepTheTime) {
    const ExpectErrors errors;
    CurrentUser::main().set_acc_offline_bonus_ticks(kTicksPerHour);
    ChartAssistant::main().default_value.Assign({}, {});
    Collect();
    EXPECT_EQ(Gold(), 0);
    // The hour stays stored, so a failed payment does not cost the player it.
    EXPECT_EQ(StoredTime(), kTicksPerHour);
}

}  // namespace
}  // namespace ember
