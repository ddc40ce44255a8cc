/*
 * Checks what a session makes of progress that is already on the server. Each test stores columns
 * as text, starts the device again, and then looks at two places: the objects of
 * CurrentUser::main(), and the server's own copy through device.Stored. The charts set in the
 * fixture's constructor decide which product, pass and challenge ids are known, so the same column
 * form can be readable for one id and skipped for another. Time moves only between sessions by a
 * chosen amount, which is how the daily resets are reached.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "game/core/true_time.h"
#include "game/data/ids/pass_type.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/gacha_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/test_device.h"

namespace ember {
namespace {

using enum PlayerTable;

class StoredProgress : public testing::Test {
protected:
    StoredProgress() {
        // The product types matter to the reset test: products 10 and 12, of types 2 and 4, start
        // over at midnight, while product 11, of type 3, keeps its count.
        device.charts.Set("shop", "shop_id,product_type\n10,2\n11,3\n12,4");
        // Pass 900 sits in list_group 9 and never enters the chapter pass inventory, while passes
        // 1 and 101, of groups 1 and 2, do.
        device.charts.Set("pass_list", "pass_id,list_group\n1,1\n101,2\n900,9");
        device.charts.Set("pass_playtime", "pass_id,list_group\n1,500\n2,500");
        device.charts.Set("pass_killcount", "pass_id,list_group\n1,600");
        device.charts.Set("challenge", "challenge_id,cha_type,need_count\n1,1,1\n2,1,2\n31,3,1");
        device.Play();
    }

    static CurrentUser& user() { return CurrentUser::main(); }

    // The second of waiting lets the write reach the server before the test restarts or reads the
    // stored row.
    void Store(PlayerTable table, TableParam columns) {
        Save(table, std::move(columns));
        device.Wait(1);
    }

    // The clock moves before Play, so the new session already reads its rows at the later time.
    void Restart(Ticks after = 0) {
        device.PassTime(after);
        device.Play();
    }

    TestDevice device;
};

TEST_F(StoredProgress, ReadsEveryTable) {
    // An hour ahead, so that the cooldowns are still running when the next session reads them.
    const Ticks cooldown_end = TrueTime::Now() + kTicksPerHour;
    Store(user_quest, {{"newbie", "5,3000000000.5"}, {"q_12", "2,1.5E+20,0"}, {"q_4", "1,3,1,1"}});
    Store(user_stagepass, {{"c_1", "1,2"}, {"c_101", "0,1"}});
    Store(user_shop, {{"s_500", "1"}, {"s_11", "2,0"}, {"s_12", Format("1,{0},4,1", cooldown_end)}});
    Store(user_gacha,
          {{"exp", 7}, {"mx_exp", 5'000'000'000}, {"r_reward_count", 2}, {"p_ads", cooldown_end}});
    Store(user_brother, {{"best_boss", 12}, {"best_brother", 3}});
    Store(user_defence, {{"st_1", "40,6"}, {"st_2", "9"}});
    Store(user_challengepass, {{"tierup", std::map<std::string, int>{{"31", 2}}}});
    Restart();

    // The fraction on a number above the 32-bit range has to survive the trip unchanged.
    EXPECT_EQ(user().newbie_item().Serialize(), "5,3000000000.5");
    // Three stored fields are enough for a quest: the missing fourth one is read as 0.
    EXPECT_EQ(user()[QuestID::kill_monster].serialize(), "2,1.5E+20,0,0");
    EXPECT_EQ(user()[QuestID::touch_ufo].serialize(), "1,3,1,1");
    // Reading a complete row must not queue it to be written again.
    EXPECT_EQ(user().Pending(user_quest).Find("q_4"), nullptr);

    ASSERT_EQ(user().chapter_pass_inventory.size(), 2u);
    // The 2 stored in the second field does not count as rewarded and comes back as 0, whereas the
    // 1 of c_101 does count.
    EXPECT_EQ(user().chapter_pass_inventory.Find(1)->serialize(), "1,0");
    EXPECT_TRUE(user().chapter_pass_inventory.Find(101)->cash_rewarded());

    // The column s_500 turns up as the play_time pass and not as a shop product. Nothing was
    // stored for kill_count, so that pass reads as not owned.
    EXPECT_TRUE(user()[PassType::play_time]);
    EXPECT_FALSE(user()[PassType::kill_count]);
    EXPECT_FALSE(user().shop_inventory.Contains(500));
    EXPECT_EQ(user().shop_inventory.Find(11)->Serialize(), "2,0,0,0");
    EXPECT_EQ(user().shop_inventory.Find(12)->Serialize(), Format("1,{0},4,1", cooldown_end));
    EXPECT_EQ(user().shop_inventory.Find(12)->iap_price_code(), "");

    EXPECT_EQ(user().weapon_gacha_item()->exp(), 7);
    EXPECT_EQ(user().maxup_gacha_item()->exp(), 5'000'000'000);
    EXPECT_EQ(user().ring_gacha_item()->reward_count(), 2);
    EXPECT_TRUE(user().pendant_gacha_item()->schedule().IsPlaying());
    EXPECT_FALSE(user().weapon_gacha_item()->schedule().IsPlaying());

    EXPECT_EQ(user().brother_dungeon_statistic().best_boss_kill(), 12);
    EXPECT_EQ(user().brother_dungeon_statistic().best_brother_kill(), 3);
    // Kills come first and the wave second, so "40,6" gives wave 6, and the lone 9 of st_2 is a
    // kill count.
    EXPECT_EQ(user().defence_sessions.Find(1)->best_wave(), 6);
    EXPECT_EQ(user().defence_sessions.Find(2)->best_kill(), 9);
    EXPECT_EQ(user().tierup_pass().GetState(31), ChallengeState::rewarded);
}

TEST_F(StoredProgress, BadColumnsAreSkippedAndLeftOnTheServer) {
    const struct {
        PlayerTable table;
        std::string column, text;
    } cases[] = {
        {user_quest, "newbie", "40,many"},  {user_quest, "q_999", "1,1,0"},
        {user_quest, "q_12", "9999,1,0"},   {user_quest, "q_4", "1,x,0"},
        {user_shop, "s_999", "1,0"},        {user_shop, "s_10", "3"},
        {user_stagepass, "c_900", "1,1"},   {user_playtimepass, "p_9", "1,1,1"},
        {user_defence, "st_999", "1,1"},    {user_gacha, "exp", "many"},
        {user_gacha, "core_level", "9999"}, {user_challengepass, "attendance", "none"},
    };
    // The columns fail for different reasons: some name an id that the charts do not list, others
    // have a number out of range, a word in place of a number or too few fields.
    for (const auto& [table, column, text] : cases) Store(table, {{column, text}});
    // A day later the daily resets are due as well, and they must not write zeros over a column
    // that could not be read, such as s_10.
    Restart(kTicksPerDay);

    EXPECT_FALSE(user().quest_inventory.Contains(QuestID{999}));
    EXPECT_FALSE(user().shop_inventory.Contains(999));
    EXPECT_FALSE(user().chapter_pass_inventory.Contains(900));
    EXPECT_FALSE(user().playtime_pass_inventory.Contains(9));
    EXPECT_FALSE(user().defence_sessions.Contains(999));
    EXPECT_EQ(user()[QuestID::kill_monster].level(), 1);

    // A new count alone does not replace the unreadable q_12, as the comparison below shows.
    user()[QuestID::kill_monster].set_count(3);
    Store(user_gacha, user().Pending(user_gacha));
    user().QueueProgress();
    Store(user_quest, user().Pending(user_quest));
    // Stored gives the value as JSON, so a text column comes back with its quotes.
    for (const auto& [table, column, text] : cases) EXPECT_EQ(device.Stored(table, column), '"' + text + '"');

    user().newbie_item().StartStep(2);
    user()[QuestID::kill_monster].set_level(2);
    user().QueueProgress();
    const std::string next_step = Format("2,{0}", user().newbie_item().count());
    // The level set just now and the count of 3 set earlier go out together as "2,3,0,0". The
    // unreadable q_999 and q_4 are still not queued.
    EXPECT_EQ(user().Pending(user_quest), (TableParam{{"newbie", next_step}, {"q_12", "2,3,0,0"}}))
        << "once a reward has been claimed, the new progress is the one to keep";
}

TEST_F(StoredProgress, NegativeDefenceBestsAreReadAsNone) {
    Store(user_defence, {{"st_1", "-40,-6"}, {"st_2", "-9"}});
    Restart();
    for (const int id : {1, 2}) {
        EXPECT_EQ(user().defence_sessions.Find(id)->best_kill(), 0) << id;
        EXPECT_EQ(user().defence_sessions.Find(id)->best_wave(), 0) << id;
    }
}

TEST_F(StoredProgress, DailyProductsAndPassesStartOverAtLocalMidnight) {
    Store(user_shop, {{"s_10", "3,0,0,1"}, {"s_11", "3,0,0,0"}, {"s_12", "0,77,0,0"}});
    Store(user_playtimepass, {{"p_2", "1,0,1"}});
    Store(user_killcountpass, {{"p_1", "1,1,0"}});
    Store(user_profile, {{"daily_kill_count", 40}, {"daily_play_time", kTicksPerHour}});

    // Stops one minute short of local midnight. At 20:00 the remainder is 20 hours, so the clock
    // moves 3 hours and 59 minutes.
    Restart(kTicksPerDay - TrueTime::NowLocal() % kTicksPerDay - kTicksPerMinute);
    EXPECT_EQ(user().shop_inventory.Find(10)->purchased_count(), 3);
    EXPECT_EQ(user().playtime_pass_inventory.Find(2)->serialize(), "1,0,1");
    EXPECT_EQ(user().killcount_pass_inventory.Find(1)->serialize(), "1,1,0");
    EXPECT_EQ(user().daily_kill_monster_count(), 40);

    Restart(kTicksPerMinute);
    // Only the purchase count returns to 0; the last field keeps its 1.
    EXPECT_EQ(device.Stored(user_shop, "s_10"), R"("0,0,0,1")");
    EXPECT_EQ(device.Stored(user_shop, "s_11"), R"("3,0,0,0")");
    // Here the 77 in the second field is cleared, although nothing had been purchased.
    EXPECT_EQ(device.Stored(user_shop, "s_12"), R"("0,0,0,0")");
    EXPECT_EQ(device.Stored(user_shop, "reset_time"), std::to_string(user().last_reset_shop_tick()));
    EXPECT_FALSE(TrueTime::IsNextDay(user().last_reset_shop_tick()));
    EXPECT_EQ(device.Stored(user_playtimepass, "p_2"), R"("0,0,0")");
    EXPECT_EQ(device.Stored(user_killcountpass, "p_1"), R"("0,0,0")");
    EXPECT_EQ(device.Stored(user_profile, "daily_kill_count"), "0");
    // The new session has already played for a moment, so the time is small but need not be
    // exactly 0.
    EXPECT_LT(std::stoll(device.Stored(user_profile, "daily_play_time")), kTicksPerMinute);
}

TEST_F(StoredProgress, AttendanceStartsOverAfterAMissedDayOrAFullLadder) {
    const struct {
        int claimed, days_later, kept;
    } cases[] = {{1, 0, 1}, {1, 1, 1}, {1, 2, 0}, {2, 0, 2}, {2, 1, 0}};
    for (const auto& [claimed, days_later, kept] : cases) {
        SCOPED_TRACE(Format("{0} claimed, {1} days later", claimed, days_later));
        AttendanceChallengePassItem pass;
        // Taken anew in each round, because the restarts move the clock on.
        pass.set_last_attendance_ticks(TrueTime::NowLocal());
        for (int step = 1; step <= claimed; ++step) pass.SetState(step, ChallengeState::rewarded);
        Store(user_challengepass, pass.Serialize());

        Restart(days_later * kTicksPerDay);
        EXPECT_EQ(user().attendance_pass().complete_count(), kept);
        // The stored column must be the empty object exactly when no claim is kept.
        EXPECT_EQ(device.Stored(user_challengepass, "attendance") == "{}", kept == 0);
    }
}

}  // namespace
}  // namespace ember
