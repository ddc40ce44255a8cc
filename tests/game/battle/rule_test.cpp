/*
 * Plays real levels and checks how enemy groups, bosses, rewards, drops and stage progress behave.
 * A test bends table rows or player fields, then starts a level and continues once the new rule
 * waits for the hero to land, so kills and waits begin from a known state. Kills go through OnHit,
 * and the results are read from the rule, the player's amounts or the service's stored rows. Where
 * the hero's own hits would disturb a sum, the attack is made feeble. The tests at the end check
 * the day and night blocks and the rule's timer without a battle.
 */
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/battle/effects/drop_item_effect.h"
#include "game/battle/field/follower.h"
#include "game/battle/rule/rule_timer.h"
#include "game/items/weapon_item.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

// Expected numbers are read from the first chapter's rows, so the tests hold when the tables'
// amounts change.
class RuleTest : public BattleTest {
protected:
    // Every ordinary round is made of these slots.
    static void UseGroup(std::vector<std::string> slots) {
        const int id = FirstChapter().normal_group.front();
        // With a single id left in the list, whatever way a group is picked leads to the row
        // changed below.
        FirstChapter().normal_group = {id};
        Bend(ChartAssistant::main().stage_monster.At(id)).monsters = std::move(slots);
    }

    // This is the table's plain amount; bonuses such as the jackpot or the saucer's doubling are
    // added by the tests that need them.
    static double GoldPerKill() {
        return ChartAssistant::main().reward.At(FirstChapter().normal_reward_id).game_money;
    }
    // Rounds 1 to normal_count are ordinary and the boss comes right after them: with a
    // normal_count of 5 it would be round 6.
    static int BossRound() { return FirstChapter().normal_count + 1; }
    static double TargetX(int index) { return rule().targets.at(index)->object().WorldPosition().x; }
};

// Slots lie one unit apart and slot 0 of the first group is at x = 3, so slots 1 and 3 put the
// enemies at 4 and 6.
TEST_F(RuleTest, EmptySlotsKeepTheirPlaceAndTheNextGroupStartsAtTheLastEnemy) {
    UseGroup({"", "MON_1", "", "MON_2", ""});
    Fight(1, 1, false);
    ASSERT_EQ(rule().all_target_count, 2);
    EXPECT_EQ(TargetX(0), 4);
    EXPECT_EQ(TargetX(1), 6);
    EXPECT_TRUE(rule().IsFirst());

    Kill(*rule().FirstTarget());
    EXPECT_FALSE(rule().IsFirst());
    KillGroup();
    Wait(0.1);
    // The second group counts from the last enemy at 6, so its slot 1 is at 7. Had the empty slot
    // at the end counted too, the enemy would be at 8.
    EXPECT_EQ(TargetX(0), 7);
    EXPECT_EQ(user().kill_monster_count(), 2);
    EXPECT_EQ(user().round(), 1) << "farming never advances";
}

// The fight is an advancing one, so the round would rise if a group without enemies passed for a
// beaten one.
TEST_F(RuleTest, AGroupWithoutEnemiesIsNoClearedRound) {
    const ExpectErrors errors("has no enemy");
    UseGroup({"", "NoSuchMonster"});
    Fight(1, 1);
    Wait(3);
    EXPECT_EQ(user().round(), 1);

    // The row is changed while the level runs, which works because the level goes on drawing
    // groups until one has an enemy. The unknown name still takes slot 0, and the empty groups
    // have not moved the start: MON_1 in slot 1 stands at 4.
    UseGroup({"NoSuchMonster", "MON_1"});
    ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
    EXPECT_EQ(TargetX(0), 4);
    EXPECT_EQ(user().round(), 1);
}

TEST_F(RuleTest, TheBossRoundLeadsToTheNextStageAndEveryFifthChangesTheLight) {
    Fight(4, BossRound() - 1);
    EXPECT_FALSE(rule().boss);
    KillGroup();
    Wait(0.1);
    ASSERT_TRUE(rule().boss);
    EXPECT_EQ(rule().boss, rule().targets.back());
    EXPECT_EQ(rule().boss->ability.hp, ability().boss_hp());
    EXPECT_EQ(rule().field->type(), BattleField::BgType::day);

    // The subscription comes after the boss was created but before its banner ends, so a late
    // announcement of the dead boss would be counted.
    int appearances = 0;
    const Subscription counting = Project::on_appear_boss.Subscribe([&] { ++appearances; });
    // No frame passes between the request to lose and the kill, so both are open at once and the
    // win has to prevail.
    rule().RequestLose();
    KillGroup();
    Wait(3);
    EXPECT_EQ(appearances, 0) << "it died before its banner ended";
    EXPECT_EQ(rule().mode(), RuleMode::wait) << "the kill came in time";
    EXPECT_EQ(user().round(), 1);
    EXPECT_EQ(Stored(PlayerTable::user_profile, "stage"), "5");
    EXPECT_EQ(rule().field->type(), BattleField::BgType::night);
}

// Out-of-range rounds are pulled to the nearest end: 50 past the boss becomes the boss round, and
// -3 becomes round 1.
TEST_F(RuleTest, AStoredRoundPastTheBossIsPlayedAsTheBossRound) {
    for (const int stored : {BossRound() + 50, -3}) {
        Fight(4, stored);
        EXPECT_EQ(user().round(), stored > 0 ? BossRound() : 1) << stored;
        EXPECT_EQ(static_cast<bool>(rule().boss), stored > 0) << stored;
    }
}

// A travel that catches up with the real stage goes on at the real round, which may be stored past the boss.
TEST_F(RuleTest, ATravelThatCatchesUpPlaysAStoredRealRoundPastTheBossAsTheBossRound) {
    // The travel stands at the boss of stage 3, one short of the real stage 4. Beating it
    // therefore ends the travel, and stage 4 starts from real_round instead of round 1.
    user().set_real_stage(4);
    user().device.is_move_chapter = true;
    user().device.fake_stage = 3;
    user().device.fake_round = BossRound();
    user().device.real_round = BossRound() + 50;
    user().device.is_boss = true;
    // Fight would overwrite the stage and round through the player's setters, so the level is
    // started by hand and awaited in the same way.
    Project::RunMainStage();
    AwaitNextLevel();
    ASSERT_TRUE(rule().boss);

    KillGroup();
    Wait(0.1);
    EXPECT_FALSE(user().device.is_move_chapter);
    EXPECT_EQ(user().round(), BossRound());
    EXPECT_TRUE(rule().boss) << "the real stage's boss is fought, not passed by";
}

// As after the tables were replaced: the rule and the boss play the player's chapter.
TEST_F(RuleTest, WithoutASelectedStageTheLevelPlaysThePlayersChapter) {
    Fight(4, BossRound() - 1);
    StageSettingDesign::selected = nullptr;
    // The scale is changed after the level began but before the boss is made, so a boss of 1.5
    // shows that the row was found through the player's stage 4.
    FirstChapter().boss_scale = 1.5;
    KillGroup();
    Wait(0.1);
    ASSERT_TRUE(rule().boss);
    EXPECT_EQ(rule().boss->root->scale, Vec2(1.5, 1.5));
    EXPECT_EQ(rule().boss->ability.hp, ability().boss_hp());
}

TEST_F(RuleTest, AChaptersLastBossPaysOnceThoughItsDeathOutlastsTheLevel) {
    Fight(FirstChapter().stage_count, BossRound());
    const double before = user()[ItemID::game_money];
    // The boss pays the boss reward and the others in its group pay the ordinary one: three
    // targets would give one boss reward plus twice GoldPerKill.
    const double owed =
        ability().GetBossRoundGameMoney(GoldPerKill()) + (rule().all_target_count - 1) * GoldPerKill();
    KillGroup();
    AwaitNextLevel();
    EXPECT_EQ(StageSettingDesign::selected->chapter_id, 2);
    EXPECT_DOUBLE_EQ(user()[ItemID::game_money], before + owed);
}

// The events count chapters cleared for the first time: a travel counts only when its last stage catches up
// with the real one.
TEST_F(RuleTest, AChaptersLastBossReportsTheClearUnlessATravelGoesOnBeyondIt) {
    const int last = FirstChapter().stage_count;
    struct Case {
        int real_stage;
        bool travelling;
        bool reported;
    };
    // Winning moves a travel on to last + 1. With the real stage at last + 1 it has caught up, so
    // the clear is reported and the travel ends; with last + 2 it is still one stage behind, so
    // nothing is reported and it goes on.
    for (const Case& c : {Case{last, false, true}, Case{last + 1, true, true}, Case{last + 2, true, false}}) {
        SCOPED_TRACE(c.real_stage);
        user().set_real_stage(c.real_stage);
        user().device.is_move_chapter = c.travelling;
        user().device.fake_stage = last;
        user().device.fake_round = BossRound();
        user().device.real_round = c.travelling ? 1 : BossRound();
        user().device.is_boss = true;
        Project::RunMainStage();
        AwaitNextLevel();
        ASSERT_TRUE(rule().boss);

        RecordedEvents events;
        KillGroup();
        AwaitNextLevel();
        EXPECT_EQ(StageSettingDesign::selected->chapter_id, 2);
        // The count is compared exactly, so a clear reported twice fails as well.
        EXPECT_EQ(std::ranges::count(events.lines, "chapter 1=1"), c.reported ? 1 : 0);
        EXPECT_EQ(user().device.is_move_chapter, c.real_stage > last + 1);
    }
}

TEST_F(RuleTest, APauseDuringABosssDeathSavesItsRewardAndItIsNotPaidAgain) {
    Fight(1, BossRound());
    SetAttack(kFeeble);
    // The sum is fixed before the kill, since the balance may change as soon as the boss is hit.
    const double paid = user()[ItemID::game_money] + ability().GetBossRoundGameMoney(GoldPerKill());
    Kill(*rule().boss);
    Wait(1);
    Scene::main().Pause();
    EXPECT_DOUBLE_EQ(std::stod(Stored(PlayerTable::user_inventory, "i_2")), paid);
    Scene::main().Resume();
    Wait(4);
    EXPECT_DOUBLE_EQ(user()[ItemID::game_money], paid);
}

TEST_F(RuleTest, TheVeryLastStageStartsOverInsteadOfLeavingTheMap) {
    int last = 0;
    for (const StageSettingDesign& row : ChartAssistant::main().stage_setting) last += row.stage_count;
    // BossRound reads the first chapter, so the last chapter's own normal_count is used here. The
    // stage number is the sum of the chapters' lengths: chapters of 20 and 30 stages would end at
    // stage 50.
    Fight(last, ChartAssistant::main().stage_setting.back().normal_count + 1);
    ASSERT_TRUE(rule().boss);
    KillGroup();
    Wait(3);
    EXPECT_EQ(user().real_stage(), last);
    EXPECT_EQ(user().round(), 1);
    EXPECT_FALSE(rule().targets.empty());
}

TEST_F(RuleTest, DropsAreCreditedExactlyOnceWheneverTheLevelEnds) {
    // Not yet launched, bouncing, handed over, flying, just landed, long over.
    for (const double seconds : {0.0, 0.5, 1.0, 1.3, 1.65, 2.5}) {
        SCOPED_TRACE(seconds);
        Fight(1, 1, false);
        // A hero at full strength would kill more of the group during the wait and add their gold
        // to the sum.
        SetAttack(kFeeble);
        const double before = user()[ItemID::game_money];
        Kill(*rule().FirstTarget());
        Wait(seconds);
        // Up to 1.3 seconds the gold is still on its way, so ending the level has to credit it.
        // For the later times the final check shows that it is not credited again.
        if (seconds <= 1.3) EXPECT_EQ(user()[ItemID::game_money], before);
        Project::RunMainStage();
        AwaitNextLevel();
        EXPECT_EQ(user()[ItemID::game_money], before + GoldPerKill());
    }
}

TEST_F(RuleTest, LootThatCannotFlyIsStillCreditedAndPicturesNeverAre) {
    Fight(1, 1, false);
    SetAttack(kFeeble);
    DropItemEffect::Show({}, {}, ItemID::feather, 7, false);
    for (int drop = 0; drop < 12; ++drop) DropItemEffect::Show({}, {}, ItemID::medal, 1, true);
    // The feather is a mere picture but takes one of the ten places, so nine medals fly and the
    // remaining 12 - 9 = 3 are credited at once.
    EXPECT_EQ(user()[ItemID::medal], 3) << "beyond the pool's ten";
    Wait(1.2);
    EXPECT_EQ(user()[ItemID::medal], 12) << "medals have no counter";
    EXPECT_EQ(user()[ItemID::feather], 0);
}

TEST_F(RuleTest, TheAutomaticSaucerDoublesOnlyGoldAndCoresAndAWeaponDropIsAWeapon) {
    constexpr int kWeapon = 1102;
    Bend(ChartAssistant::main().reward.At(FirstChapter().normal_reward_id)).special_01 = 3;
    StageProbabilityDesign& drop = Bend(ChartAssistant::main().stage_probability.front());
    // The row keeps its id and the fields not named here fall back to their defaults, so nothing
    // of the old drop remains.
    drop = {.id = drop.id,
            .reward_kind = RewardKind::weapon,
            .link_goods_id = kWeapon,
            .count = 1,
            .percent = 100'000};
    user().Set(ItemID::auto_ufo, 1);
    Fight(1, 1, false);
    const double gold = user()[ItemID::game_money];
    const double cores = user()[ItemID::core];
    const StageSettingDesign& stage = FirstChapter();
    Kill(*rule().FirstTarget());
    SetAttack(kFeeble);
    Wait(2.5);
    EXPECT_EQ(user()[ItemID::game_money], gold + 2 * GoldPerKill());
    EXPECT_EQ(user()[ItemID::core], cores + 2 * ability().GetNormalRoundCore(1, stage.normal_reward_core_min,
                                                                             stage.normal_reward_core_max));
    // The automatic saucer leaves this reward at the table's 3, while gold and cores above are
    // doubled.
    EXPECT_EQ(user()[ItemID::special_dungeon_01], 3);
    EXPECT_EQ(user()[kWeapon].real_count(), 1);
    // The weapon must be counted on its own item and leave no entry among the plain amounts.
    EXPECT_FALSE(user().amounts().contains(ItemID{kWeapon}));
}

// The kill's own change raises the best gains and queues them: by the round's gold before the jackpot,
// never lowering them.
TEST_F(RuleTest, ANormalKillRaisesTheBestGainsByItsGoldBeforeTheJackpot) {
    Fight(1, 1, false);
    // A rate above kCertain makes the jackpot hit, so a best gain that wrongly included it would
    // exceed the expected gold.
    ability().game_money_jackpot_rate = kCertain + 1;
    const StageSettingDesign& stage = FirstChapter();
    const double gold = ability().NormalRoundGold(GoldPerKill());
    const double cores =
        ability().NormalRoundCores(1, stage.normal_reward_core_min, stage.normal_reward_core_max);
    for (const double best : {1.0, 1e12}) {
        SCOPED_TRACE(best);
        user().set_best_gain_gold(best);
        user().set_best_gain_core(best);
        // Changes queued earlier are dropped, so what is pending afterwards comes from the kill. A
        // best of 1 is raised and queued; 1e12 stays and queues nothing.
        user().Unqueue(TestRows::Loading(), PlayerTable::user_profile);
        Kill(*rule().FirstTarget());
        EXPECT_EQ(user().best_gain_gold(), std::max(gold, best));
        EXPECT_EQ(user().best_gain_core(), std::max(cores, best));
        EXPECT_EQ(user().Pending(PlayerTable::user_profile).Find("best_gain_gold") != nullptr, best < gold);
        ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget() != nullptr; }));
    }
}

TEST_F(RuleTest, TheEndOfTheFieldRestartsTheLevelFromTheOrigin) {
    for (const bool advancing : {true, false}) {
        Fight(3, 2, advancing);
        // Putting the hero on the limit spares the long walk. The restart keeps round 2 and the
        // kind of rule, and the rising kill count shows that the new level really fights.
        rule().rir->object().position.x = Follower::kEndOfField;
        AwaitNextLevel();
        EXPECT_EQ(rule().object().name, advancing ? "BossRule" : "InfinityRule");
        EXPECT_EQ(Follower::main().object().position.x, 0);
        EXPECT_EQ(user().round(), 2);
        const int64_t kills = user().kill_monster_count();
        EXPECT_TRUE(WaitUntil([&] { return user().kill_monster_count() > kills; }));
    }
}

TEST_F(RuleTest, ALandscapeWithoutNightPicturesKeepsItsDayPicturesAtNight) {
    Fight(1, 1, false);
    const StageBgDesign& row =
        *ChartAssistant::main().stage_bg.Find(StageSettingDesign::selected->stage_bg_id);
    // Nothing moves between the shots: only the light and the pictures change.
    const auto shot = [&](int stage, const BattleField::Pictures& pictures) {
        // Setup takes the light from the player's stage, so the stage is set first: 1 gives day
        // and 11 gives night.
        user().set_stage(stage);
        rule().field->Setup(pictures);
        return Engine::main().Screenshot().pixels;
    };
    const BattleField::Pictures day_only{row.day_sky_name, row.day_floor_name, "", ""};
    const auto by_day = shot(1, day_only);
    EXPECT_EQ(rule().field->type(), BattleField::BgType::day);
    EXPECT_TRUE(shot(11, day_only) == by_day);
    EXPECT_EQ(rule().field->type(), BattleField::BgType::night);
    // Without this check the equality above would also pass if the landscape were not in the
    // picture.
    EXPECT_FALSE(shot(11, {}) == by_day) << "the landscape is seen at all";
    EXPECT_FALSE(shot(11, {row.day_sky_name, row.day_floor_name, row.night_sky_name, row.night_floor_name}) ==
                 by_day)
        << "night pictures are seen at night";
}

// The values sit on the edges of the blocks: 1 to 10 are day, 11 to 20 night, 21 starts a day
// again and 31 a night. Stage 0 counts as day.
TEST(BattleField, DayAndNightAlternateInBlocksOfTenStages) {
    for (const int stage : {0, 1, 10, 21}) EXPECT_EQ(BattleField::GetBGType(stage), BattleField::BgType::day);
    for (const int stage : {11, 20, 31}) EXPECT_EQ(BattleField::GetBGType(stage), BattleField::BgType::night);
}

using RuleTimerTest = AppTest;

TEST_F(RuleTimerTest, CountsRealTimeAndKeepsWhatIsLeftWhenStopped) {
    RuleTimer timer;
    timer.Set(3725);
    // 3725 seconds are 3600 + 2 * 60 + 5. The hours are shown here but left out of the shorter
    // times below.
    EXPECT_EQ(timer.GetTimer(), "01:02:05");
    EXPECT_EQ(timer.GetElapsedTimer(), "00:00");

    // With game time frozen, the timer can run down only by real time.
    Time::main().scale = 0;
    timer.Set(3);
    Project::main().Start(timer.Play());
    Wait(1.5);
    timer.Stop();
    Wait(2);
    // After 1.5 of 3 seconds 1.5 are left, shown rounded down as 00:01; the two seconds spent
    // stopped take nothing away.
    EXPECT_EQ(timer.GetTimer(), "00:01");

    Project::main().Start(timer.Play());
    // This outlasts the 1.5 seconds left, so the timer must end by itself and stay at zero.
    Wait(2.5);
    EXPECT_FALSE(timer.is_playing);
    EXPECT_EQ(timer.GetTimer(), "00:00");
}

}  // namespace
}  // namespace ember
