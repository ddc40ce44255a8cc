/*
 * Checks the items that record a player's progress, from summon tracks and passes to quests, shop
 * products and mode records. Where an item reads a chart, the test first writes a few rows of its
 * own, then builds the item and feeds it counts, stored data or time. It compares the item's
 * answers with the columns that wait in the player's pending tables. Items get neither player nor
 * clock as an argument, so the fixture has to put both in place before an item is built.
 */
#include <gtest/gtest.h>

#include "base/format.h"
#include "engine/scene/scene.h"
#include "game/core/true_time.h"
#include "game/data/ids/art_id.h"
#include "game/items/ability_assistant.h"
#include "game/items/art_item.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/gacha_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

// A new player on a clock that stands still at 21:00, nine hours east of UTC.
class ProgressItems : public testing::Test {
protected:
    ProgressItems() {
        charts.UseBuiltContent();
        CurrentUser::SetMain(std::make_unique<CurrentUser>());
        SetTime(ToTicks({.year = 2030, .hour = 12}));
    }
    // The body runs before the members are destroyed, so the player goes while the charts and the
    // scene still exist.
    ~ProgressItems() override { CurrentUser::SetMain(nullptr); }

    static CurrentUser& user() { return CurrentUser::main(); }
    void SetTime(Ticks utc) { clock.SetTime(utc, 9 * kTicksPerHour); }
    void Pass(Ticks duration) { SetTime(TrueTime::Now() + duration); }

    TestCharts charts;
    Scene scene;
    // Members are built in the order of declaration, so the scene must stay above the two
    // references into it.
    TrueTime& clock = scene.root().Add<TrueTime>();
    AbilityAssistant& abilities = scene.root().Add<AbilityAssistant>();
};

TEST_F(ProgressItems, ASummonTracksLevelFollowsItsDraws) {
    charts.Set("gacha_r", "gacha_id,start_count,need_count\n1,0,10\n2,10,30\n3,31,50");
    RingGachaItem track;
    // Building the track is enough to queue its three columns, with no draw made.
    EXPECT_EQ(user().Pending(PlayerTable::user_gacha),
              (TableParam{{"r_exp", 0}, {"r_core_level", 1}, {"r_reward_count", 0}}));

    // A level lasts up to and including its need_count: draw 10 is still level 1 though row 2 also
    // starts at 10, 11 is level 2, and 31, one past 30, is level 3. The last case does not fit in
    // 32 bits and stays at the top level.
    const std::pair<std::int64_t, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {31, 3}, {5'000'000'000, 3}};
    for (const auto& [draws, level] : cases) {
        track.set_exp(draws);
        EXPECT_EQ(track.level(), level) << draws;
    }
    EXPECT_EQ(track.limit_exp(), 50);
}

TEST_F(ProgressItems, TheFreeDrawCoolsDownOnTheServerClock) {
    charts.Set("gacha_ad", "type_id,ad_cooltime\n1,3903");
    WeaponGachaItem track;
    EXPECT_EQ(track.schedule().GetTimer(), "...");
    // 3903 s are 1 h 5 min 3 s. The end is kept in ticks to compare with the stored column.
    const Ticks end = TrueTime::Now() + 3903 * kTicksPerSecond;
    track.StartSchedule();
    EXPECT_EQ(track.schedule().GetTimer(), "01:05:03");

    Pass(304 * kTicksPerSecond);
    // A start during the cooldown must not extend it: 3903 - 304 leaves 3599 s, shown as 59:59
    // without hours, and the queued end is unchanged.
    track.StartSchedule();
    EXPECT_EQ(track.schedule().GetTimer(), "59:59");
    EXPECT_EQ(user().Pending(PlayerTable::user_gacha).Find("ads")->Long(), end);

    // The end itself is already outside the cooldown, so the next start begins a full one.
    SetTime(end);
    EXPECT_FALSE(track.schedule().IsPlaying());
    track.StartSchedule();
    EXPECT_EQ(track.schedule().GetTimer(), "01:05:03");
}

TEST_F(ProgressItems, AttendanceOffersOneStepPerLocalDay) {
    charts.Set("challenge", "challenge_id,cha_type,need_count\n11,1,1\n12,1,2\n13,1,3\n21,2,1");
    AttendanceChallengePassItem pass;
    EXPECT_TRUE(pass.IsComplete(11));
    EXPECT_FALSE(pass.IsComplete(12));
    // Row 21 has another cha_type, so this pass does not count it as complete although its need is
    // only 1.
    EXPECT_FALSE(pass.IsComplete(21));

    pass.set_last_attendance_ticks(TrueTime::NowLocal());
    pass.SetState(11, ChallengeState::rewarded);
    // From 21:00 local time, three hours less one tick is the last moment of the day. The next
    // tick is local midnight, while it is only 15:00 in UTC.
    Pass(3 * kTicksPerHour - 1);
    EXPECT_FALSE(pass.IsRewardAble());
    Pass(1);
    EXPECT_TRUE(pass.IsComplete(12));
    EXPECT_TRUE(pass.IsRewardAble());
    // The last attendance has not moved, so this is two days after it, and the offer of the day
    // before is gone.
    Pass(kTicksPerDay);
    EXPECT_FALSE(pass.IsRewardAble());
}

TEST_F(ProgressItems, AChallengeStoresItsClaimsAndKeepsStepsItDoesNotKnow) {
    charts.Set("challenge", "challenge_id,cha_type,need_count\n21,2,1\n22,2,3");
    ProficiencyChallengePassItem pass;
    EXPECT_EQ(pass.Serialize(), (TableParam{{"proficiency", std::map<std::string, int>{}}}));

    // Step 99 has no row. It is not counted, so complete_count is 1, but it is written back, so
    // saving does not lose it.
    const std::map<std::string, int> stored = {{"21", 2}, {"99", 2}};
    pass.Deserialize(TestRows::Loading(), stored);
    EXPECT_EQ(pass.complete_count(), 1);
    EXPECT_EQ(pass.Serialize(), (TableParam{{"proficiency", stored}}));
    EXPECT_FALSE(pass.IsRewardAble());
    // Step 22 needs 3, so grade 3 makes its reward ready, while 21 is already claimed.
    user().set_weapon_grade(3);
    EXPECT_TRUE(pass.IsRewardAble());

    // The map is sorted, so the good key 22 comes before the bad x. That 22 is still playing
    // afterwards shows that a failed load leaves nothing half applied.
    const std::map<std::string, int> malformed = {{"22", 2}, {"x", 2}};
    EXPECT_THROW(pass.Deserialize(TestRows::Loading(), malformed), BadColumn);
    EXPECT_EQ(pass.GetState(22), ChallengeState::playing);
}

TEST_F(ProgressItems, AQuestCountsOrMeasures) {
    charts.Set("mission", R"(mission_id,mission_kind,mission_type,level,need_count,total_count
                             1,1,4,1,2,5
                             2,2,28,1,0,4
                             3,2,28,2,0,9)");
    QuestItem daily(QuestID::touch_ufo);
    EXPECT_EQ(daily.serialize(), "1,2,0,0");
    // The reference follows the live table, so the change below is seen without asking again.
    // Serializing alone has queued nothing.
    const TableParam& queued = user().Pending(PlayerTable::user_quest);
    EXPECT_TRUE(queued.empty());
    daily.set_count(-5);
    EXPECT_EQ(daily.count(), 0);
    EXPECT_EQ(queued, (TableParam{{"q_4", "1,0,0,0"}}));
    // The count is a double, as this value is past the range of 64-bit integers. It is stored with
    // an exponent.
    daily.set_count(1.5e20);
    daily.set_extra_rewarded(true);
    EXPECT_EQ(daily.serialize(), "1,1.5E+20,0,1");

    user()[ArtID::art_01].set_level(4);
    user()[ArtID::art_02].set_level(2);
    user()[ArtID::art_03].set_level(0);
    QuestItem achievement(QuestID::levelup_art);
    // A measured quest does not trust its stored count: 100 gives way to 4, the level of the
    // highest art. The stored last flag is dropped too.
    achievement.Deserialize(TestRows::Loading(), "1,100,0,1");
    EXPECT_EQ(achievement.serialize(), "1,4,0,0");
    EXPECT_TRUE(achievement.complete());
    // Level 2 asks for 9 in total_count, and the measured 4 falls short, where level 1 asked for
    // just 4.
    achievement.set_level(2);
    EXPECT_FALSE(achievement.complete());
    EXPECT_EQ(achievement.achievement_last_level(), 2);
}

TEST_F(ProgressItems, ABeginnerStepCountsByTheRuleOfItsType) {
    using enum NewbieType;
    const struct {
        NewbieType step;
        int link_id;
        NewbieType event;
        int target_id;
        double at_start, after_event;
    } cases[] = {
        {kill_monster, 0, kill_monster, 0, 0, 3},       {kill_monster, 0, open_box, 0, 0, 0},
        {arrived_chapter, 0, arrived_chapter, 0, 0, 0}, {levelup_core, 0, levelup_core, 0, 6, 6},
        {levelup_costume, 2, levelup_costume, 2, 0, 3}, {levelup_costume, 2, levelup_costume, 5, 0, 0},
        {levelup_costume, 2, levelup_costume, 0, 0, 0}, {equip_weapon, 2101, kill_monster, 0, 7, 7},
        {equip_weapon, 2102, equip_weapon, 0, 0, 0},    {ads_buff, 0, ads_buff, 0, 7, 7},
    };
    user().set_core_level(6);
    user().Set(ItemID::remove_ads, 1);
    for (const auto& test : cases) {
        SCOPED_TRACE(NameOf(test.step));
        charts.Set("newbie", Format("newbie_id,need_count,newbie_type,link_id\n1,7,{0},{1}",
                                    static_cast<int>(test.step), test.link_id));
        // The item is built after its row is set, since each case replaces the chart.
        NewbieItem chain(1);
        chain.Reset();
        EXPECT_EQ(chain.count(), test.at_start);
        chain.Validate(test.event, 3, test.target_id);
        EXPECT_EQ(chain.count(), test.after_event);
    }

    // The chart has no row 2, so the chain is past its last step: it is complete and events no
    // longer count.
    NewbieItem finished(2);
    finished.Validate(ads_buff, 1);
    EXPECT_TRUE(finished.complete());
    EXPECT_EQ(finished.count(), 0);
}

// Equip Best wears the best weapon of each hand, and that meets a step that names a weaker one of the hand.
TEST_F(ProgressItems, AStepThatAsksForAWeaponIsMetByItOrABetterOneOfItsHand) {
    const struct {
        int named, left, right;
        bool met;
    } cases[] = {
        {1111, 1111, 2101, true}, {1111, 1121, 2101, true},  {1111, 1104, 2101, false},
        {2111, 1101, 2112, true}, {2111, 1131, 2101, false}, {2111, 1101, 2104, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.named);
        charts.Set("newbie", Format("newbie_id,need_count,newbie_type,link_id\n1,1,{0},{1}",
                                    static_cast<int>(NewbieType::equip_weapon), test.named));
        user().set_left_weapon_id(test.left);
        user().set_right_weapon_id(test.right);
        NewbieItem chain(1);
        chain.Reset();
        EXPECT_EQ(chain.count(), test.met ? 1 : 0);
        // Putting on another weapon reports no weapon by name, and the step looks again.
        user().set_left_weapon_id(1141);
        user().set_right_weapon_id(2141);
        // The new weapons meet each named one, so the amount of 1 is added: a step already met
        // goes from 1 to 2, the others from 0 to 1.
        chain.Validate(NewbieType::equip_weapon, 1, 0);
        EXPECT_EQ(chain.count(), test.met ? 2 : 1);
    }
}

TEST_F(ProgressItems, AShopProductKnowsItsOfferBonusAndTimer) {
    charts.Set("shop", "shop_id,shop_kind\n10,1\n70,7");
    charts.Set("shop_pkg_date", "date_index,link_pkg_id\n3,70");
    ShopItem gems(10);
    ShopItem offer(70);
    // Both products get date index 3, but its row links package 70, so only the offer finds a
    // design.
    gems.set_date_package_index(3);
    offer.set_date_package_index(3);
    EXPECT_EQ(gems.date_package_design(), nullptr);
    EXPECT_NE(offer.date_package_design(), nullptr);
    EXPECT_TRUE(gems.first_purchase_cash());
    EXPECT_FALSE(offer.first_purchase_cash());

    EXPECT_EQ(gems.GetTimer(), "");
    gems.set_next_time(TrueTime::Now() + 5 * kTicksPerSecond);
    EXPECT_EQ(gems.GetTimer(), "00:05");
    // The clock is now 55 s past the end, and the text stays at the last value shown.
    Pass(kTicksPerMinute);
    EXPECT_EQ(gems.GetTimer(), "00:05");
}

TEST_F(ProgressItems, AStageOpensAfterTheNearestLowerOne) {
    auto& stages = user().agit_sessions;
    // The ids have gaps and arrive out of order. Stage 7 must look to 4, not to a stage 6 or to
    // the one added before it, and 4 lacks its second kill.
    for (const int id : {3, 7, 4}) stages.Emplace(TestRows::Loading(), id, id);
    stages.Find(3)->set_kill({true, true, true});
    stages.Find(4)->set_kill({true, false, true});
    EXPECT_TRUE(stages.Find(3)->opened());
    EXPECT_TRUE(stages.Find(4)->opened());
    EXPECT_FALSE(stages.Find(7)->opened());
    EXPECT_EQ(user().Pending(PlayerTable::user_agit).Find("st_4")->Text(), "1,0,1");
}

TEST_F(ProgressItems, ModeRewardsFollowTheAbilities) {
    charts.Set("special_stage", "special_id,reward_goods01_count,reward_goods02_count\n1,3,2000000");
    // Rates are in ten-thousandths: 40 kills * 3 * 1.5 = 180. The wave reward takes no rate, 2000
    // * 2,000,000 = 4e9, which is more than 32 bits hold.
    abilities.parameter_special_dungeon_01_gain_rate = 5000;
    DefenceStatistic defence(1);
    defence.set_best(40, defence.best_wave());
    defence.set_best(defence.best_kill(), 2000);
    EXPECT_EQ(defence.best_kill_reward_count(), 180);
    EXPECT_EQ(defence.best_wave_reward_count(), 4e9);

    charts.Set("bigboss", "special02_stage_id,MON_HP,reward_goods01_count\n1,1000,3");
    // A quarter less health leaves 750 of 1000, so 375 damage is half of it, and 3 for each of 50
    // percent gives 150.
    abilities.parameter_hugeboss_hp_rate = 2500;
    HugeBossStatistic boss(1);
    boss.set_best_damage(375);
    EXPECT_EQ(boss.best_rate(), 0.5f);
    EXPECT_EQ(boss.best_feather_count(), 150);
    EXPECT_FALSE(boss.complete());
}

TEST_F(ProgressItems, ABrotherRunGathersOnlyLimitBreakMaterials) {
    BrotherDungeonStatistic run;
    // Neither of these two ids leaves an entry, while a negative count of a material is kept as 0.
    run.Set(ItemID{300}, 5);
    run.Set(ItemID{311}, 5);
    run.Set(ItemID::maxup_10, 2);
    run.Set(ItemID::maxup_05, -5);
    EXPECT_EQ(run.maxup_weapon_rewards,
              (Pairs<ItemID, double>{{ItemID::maxup_10, 2}, {ItemID::maxup_05, 0}}));
}

}  // namespace
}  // namespace ember
