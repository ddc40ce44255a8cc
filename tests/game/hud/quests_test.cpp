/*
 * Plays a small set of missions on a test device and checks how reports become counts, how counts
 * become rewards and what survives a restart. The fixture sets its own mission chart and then
 * starts the game. Tests make progress through QuestAssistant::Refresh, the player's goods or
 * passing time, claim with ClaimQuest and ClaimQuestExtra, and read the outcome from the player or
 * from the stored q_ columns. A second Play() acts as a restart, because the device keeps what was
 * stored.
 */
#include <gtest/gtest.h>

#include "game/core/localization_assistant.h"
#include "game/hud/quests/quest_claims.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_assistant.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using enum QuestID;

class Quests : public testing::Test {
protected:
    Quests() {
        // Totals are small so that a few reports finish a quest. The row of type 5 is hidden by
        // show_flag 0, and type 12 has two levels, at 10 and 30.
        device.charts.Set("mission", R"(
            mission_id,mission_kind,mission_type,level,total_count,reward_value,count,show_flag
            1,1,1,1,20,1,300,1
            2,1,4,1,2,903,5,1
            3,1,5,1,1,903,5,0
            4,1,7,1,2,1,500,1
            5,2,12,1,10,1,100,1
            6,2,12,2,30,1,150,1
            7,2,16,1,1000,1,1,1)");
        Play();
    }

    void Play() {
        device.Play();
        LocalizationAssistant::main().LearnLanguage(SystemLanguage::English);
        device.Await(QuestAssistant::main().SetupAsync());
    }

    static CurrentUser& user() { return CurrentUser::main(); }
    std::string Stored(const std::string& column) { return device.Stored(PlayerTable::user_quest, column); }

    TestDevice device;
};

TEST_F(Quests, CountsOnlyShownDailyQuestsTowardTheDaysTotal) {
    // The hidden quest needs only this one report, yet it does not count; touch_ufo stands at 1 of
    // 2, so the day's total stays 0.
    QuestAssistant::Refresh(1, {use_item_box, touch_ufo});
    EXPECT_EQ(user()[complete_daily_quest].count(), 0);
    QuestAssistant::Refresh(1, {touch_ufo});
    EXPECT_EQ(user()[complete_daily_quest].count(), 1);
    device.Wait(21);
    EXPECT_EQ(user()[complete_daily_quest].count(), 2);
}

TEST_F(Quests, IgnoresLossesFractionsAndQuestsWithoutARow) {
    user().Add(ItemID::game_money, 2.7);
    user().Add(ItemID::game_money, -1);
    EXPECT_EQ(user()[get_game_money].count(), 2);

    QuestAssistant::Refresh(1, {maxup_weapon});
    EXPECT_EQ(user().quest_inventory.Find(maxup_weapon), nullptr);
}

TEST_F(Quests, PlayTimeGoesOnAfterARestartAndStopsAtItsGoal) {
    device.Wait(8.5);
    // The save holds 8 whole seconds. The hour that passes before the restart is not play time, so
    // the timer resumes at 8 of 20, or 0.4.
    ProfileAssistant::main().BackEndTableUpdate();
    device.Wait(0.3);
    device.PassTime(kTicksPerHour);
    Play();
    const PlayTimeSchedule& schedule = QuestAssistant::main().schedule;
    EXPECT_EQ(schedule.GetTimer(), "00:08");
    EXPECT_NEAR(schedule.GetProgression(), 0.4, 0.03);

    // This brings the count to about 18 of 20; the next ten seconds would make 28, but the count
    // stops at its goal.
    device.Wait(10);
    EXPECT_FALSE(user()[play_time].complete());
    device.Wait(10);
    EXPECT_EQ(user()[play_time].count(), 20);
    // A finished day's play shows the time played, not the wait of a timer that has not begun.
    EXPECT_EQ(schedule.GetTimer(), "00:20");
    EXPECT_EQ(schedule.GetProgression(), 1);
}

TEST_F(Quests, AnAchievementPaysEachLevelOnce) {
    EXPECT_FALSE(ClaimQuest(kill_monster, 0));
    QuestAssistant::Refresh(35, {kill_monster});
    EXPECT_TRUE(ClaimQuest(kill_monster, 0));
    EXPECT_TRUE(ClaimQuest(kill_monster, 0));
    EXPECT_FALSE(ClaimQuest(kill_monster, 0));
    device.Wait(1);
    // Level 2, count 35, rewarded, no extra. A claim does not spend the count, so 35 covers both
    // 10 and 30 and pays 100 + 150.
    EXPECT_EQ(Stored("q_12"), R"("2,35,1,0")");
    EXPECT_EQ(user()[ItemID::cash], 250);
}

TEST_F(Quests, OnlyARewardedDailyQuestPaysItsExtraAndOnlyOnce) {
    user().Set(ItemID::remove_ads, 1);
    QuestAssistant::Refresh(35, {touch_ufo, kill_monster});
    int paid = 0;
    const auto claim_extra = [&](QuestID id) { ClaimQuestExtra(id, 0, [&] { ++paid; }); };
    claim_extra(touch_ufo);
    while (ClaimQuest(kill_monster, 0)) claim_extra(kill_monster);
    EXPECT_EQ(paid, 0);

    ClaimQuest(touch_ufo, 0);
    claim_extra(touch_ufo);
    claim_extra(touch_ufo);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(user()[ItemID::ring_gacha], 10);
}

TEST_F(Quests, AClaimCarriesAResetThatFailedToBeSaved) {
    device.PassTime(kTicksPerDay);
    device.Play();
    // The fault is armed between the login and the quest setup, so that the new day's reset is
    // made in memory while its write is lost. The later claim has to store the whole row, or the
    // restart below would reset the quest again and let it pay twice.
    device.Fail(TestDevice::Fault::drop_request, {}, 0, 1);
    device.Await(QuestAssistant::main().SetupAsync());
    QuestAssistant::Refresh(2, {touch_ufo});
    ASSERT_TRUE(ClaimQuest(touch_ufo, 0));
    ASSERT_TRUE(device.WaitUntil([&] { return Stored("q_4") == R"("1,2,1,0")"; }));

    Play();
    EXPECT_TRUE(user()[touch_ufo].rewarded());
    EXPECT_EQ(user()[ItemID::ring_gacha], 5);
}

TEST_F(Quests, BeginnerMissionsHearReportsUntilTheChainEnds) {
    int heard = 0;
    const Subscription tracker = QuestAssistant::main().refresh_newbie_indicator.Subscribe([&] { ++heard; });
    QuestAssistant::Refresh(3, NewbieType::kill_monster);
    QuestAssistant::Refresh(1, NewbieType::open_box);
    EXPECT_EQ(user().newbie_item().count(), 3);

    // Step 1000 lies past the end of the chain, so of the three reports only the first two are
    // heard.
    user().newbie_item().StartStep(1000);
    QuestAssistant::Refresh(1, NewbieType::kill_monster);
    EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace ember
