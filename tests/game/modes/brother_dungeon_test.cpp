/*
 * Plays whole runs of the brother dungeon in a simulated battle and compares what the player earns
 * in memory with the columns the service holds. The usual path is to open the entry page, pay and
 * start, kill enemies while the live record counts them, let the clock run out, then close the
 * result and return to the main stage. Kill counts in the record choose the table row of the next
 * enemy and of the pay, so several tests overwrite them to jump within the table. Design tables
 * are bent in place before the step that reads them.
 */
#include <climits>
#include <cmath>
#include <set>

#include "base/format.h"
#include "engine/canvas/text.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/modes/brother_dungeon/brother_dungeon_pages.h"
#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"
#include "game/modes/brother_dungeon/brother_dungeon_rule.h"
#include "game/modes/entry.h"
#include "game/server/back_end_assistant.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

class BrotherDungeonTest : public BattleTest {
protected:
    static constexpr ItemID kTicket = ItemID::drug_ticket;
    static constexpr ItemID kWhetstone = ItemID::weapon_upgrade;

    static BrotherDungeonStatistic& record() { return user().brother_dungeon_statistic(); }
    // The cast is to a reference, so it throws when another rule is current; call it only between
    // Enter and the return to the main stage.
    static BrotherDungeonRule& den() { return dynamic_cast<BrotherDungeonRule&>(rule()); }
    static BrotherDungeonDesign& setting() { return Bend(ChartAssistant::main().brother_dungeon); }
    // Positions count from 0 and are not ids. LastRow() needs a filled table: on an empty one its
    // subtraction would wrap round to a huge position, so the test that empties the table calls
    // neither.
    static const BrotherDungeonMonstersDesign& Row(std::size_t position) {
        return ChartAssistant::main().brother_dungeon_monsters.rows()[position];
    }
    static std::size_t LastRow() { return ChartAssistant::main().brother_dungeon_monsters.size() - 1; }
    // What one kill on this row pays. The rate is read at the time of the call, so the expectation
    // holds only while the abilities are those of the run.
    static double Whetstones(std::size_t position) {
        return ability().EarningWeaponUpgradeRate() * Row(position).reward_count_01;
    }
    static double Crystals(std::size_t position) {
        return ability().EarningWeaponMaxUpRate() * Row(position).reward_count_02;
    }
    // Every enemy is a brother, or every one a boss.
    static void AllBrothers(bool brothers) { setting().brother_prob = brothers ? kCertain : 0; }

    // A null page or an unknown path gives "(missing)", so a comparison fails with readable text
    // instead of a crash. An object that is found must carry a Text.
    static std::string TextOf(const Page* page, std::string_view path) {
        const Object* found = page ? page->object().Find(path) : nullptr;
        return found ? found->Get<Text>()->text() : "(missing)";
    }

    // Waits for the Opened state and not merely for the page to exist. The check is an EXPECT
    // because the method has to return a value; the result can be null, so callers assert on it
    // before use.
    BrotherDungeonPage* OpenEntry() {
        OpenBrotherDungeon();
        EXPECT_TRUE(WaitUntil([] {
            return Opened<BrotherDungeonPage>() &&
                   Opened<BrotherDungeonPage>()->state() == Page::State::Opened;
        }));
        return Opened<BrotherDungeonPage>();
    }

    // Starts a run with three keys and waits for its first enemy. The hero can neither kill nor fall unless
    // the test makes it.
    void Enter() {
        // Three keys are set afresh on each entry, so after one paid run a test reads 2, however
        // many runs came before it.
        user().Set(kTicket, 3);
        BrotherDungeonPage* page = OpenEntry();
        ASSERT_TRUE(page);
        // Paying for the run refreshes the abilities, so the hero is weakened once it is paid.
        Tap(page, "btn_start");
        SetAttack(kFeeble);
        // While the main stage is still current the pointer cast gives null and the remaining
        // conditions are not asked. All three are needed: the right rule, in its waiting mode,
        // with an enemy to hit.
        ASSERT_TRUE(WaitUntil([] {
            return dynamic_cast<BrotherDungeonRule*>(IRule::Current()) && rule().mode() == RuleMode::wait &&
                   rule().FirstTarget();
        }));
        // Far more health than enemies can take away, so a run ends by its clock. A test that
        // wants the hero to fall lowers this again.
        rule().rir->hp = 1e300;
    }

    // Dereferences the first target, so an enemy must be standing: use it after Enter or
    // KillEnemy, which both wait for one.
    static Monster& Enemy() { return *rule().FirstTarget(); }

    // Kills the enemy and waits for the next.
    void KillEnemy() {
        // The count has to rise within Kill itself, as nothing is waited for before the check. A
        // kill that is meant not to count must therefore call Kill directly. The assertions leave
        // only this helper, not the calling test.
        const int before = record().total_kill_count();
        Kill(Enemy());
        ASSERT_EQ(record().total_kill_count(), before + 1);
        ASSERT_TRUE(WaitUntil([] { return rule().FirstTarget() != nullptr; }));
    }

    // Gives how the run ended, and goes back to the main stage.
    RuleMode CloseResultAndReturn() {
        EXPECT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
        // The mode is read before the page closes, because afterwards rule() is the main stage's
        // rule and the outcome is gone.
        const RuleMode outcome = rule().mode();
        if (BrotherDungeonResultPage* page = Opened<BrotherDungeonResultPage>()) page->Close();
        EXPECT_TRUE(
            WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
        return outcome;
    }

    // One second beyond the run's length, so the clock is surely past its end and not just on it.
    void RunOutTheTime() { Skip(ability().BrotherDungeonTime() + 1); }
};

TEST_F(BrotherDungeonTest, EnemiesFollowTheRowsInOrderAndTheLastRowRepeatsAndPaysWithTheTicketAtTheEnd) {
    AllBrothers(false);
    Enter();
    // Read after Enter, since paying for the run refreshes the abilities.
    const double hp_rate = ability().BrotherDungeonMonsterHpDecreaseRate();
    EXPECT_EQ(Enemy().ability.max_hp, Row(0).monster_hp * hp_rate);
    EXPECT_EQ(Enemy().type, MonsterType::boss);
    KillEnemy();
    // The rule has counted the kill when the HUD shows it.
    EXPECT_EQ(TextOf(Opened<BrotherDungeonHud>(), "txt_kill_count"), "1");
    EXPECT_EQ(Enemy().ability.max_hp, Row(1).monster_hp * hp_rate);

    // On to the end of the table: the enemy of the second row pays as the one before last.
    record().current_boss_kill = static_cast<int>(LastRow()) - 1;
    KillEnemy();
    EXPECT_EQ(Enemy().ability.max_hp, Row(LastRow()).monster_hp * hp_rate);
    KillEnemy();
    EXPECT_EQ(Enemy().ability.max_hp, Row(LastRow()).monster_hp * hp_rate) << "the last row comes again";
    KillEnemy();

    // Four kills are paid. With a table of ten rows the counter goes 1, is set to 8, then goes 9,
    // 10 and 11, and the kills pay rows 0, 8, 9 and 9: the last row counts twice.
    const double earned = Whetstones(0) + Whetstones(LastRow() - 1) + 2 * Whetstones(LastRow());
    EXPECT_DOUBLE_EQ(record().upgrade_weapon_reward_count, earned);
    EXPECT_EQ(user()[kWhetstone], 0) << "the run pays at its end";
    EXPECT_EQ(user()[kTicket], 2) << "the key is spent as the run starts";

    RunOutTheTime();
    // Running out of time is a win; only the hero's fall loses a run.
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    EXPECT_DOUBLE_EQ(user()[kWhetstone], earned);
    EXPECT_EQ(user()[kTicket], 2);
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_1004"), "2");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_100"), ToText(earned));
}

TEST_F(BrotherDungeonTest, ABrotherPaysItsCrystalBesideTheWhetstonesAndABossOnlyWhetstones) {
    // This local hides the fixture's den() for the rest of the test. It is a reference to the bent
    // row, so it shows the values the rule uses.
    const BrotherDungeonDesign& den = setting();
    const ItemID crystal = Row(0).reward_id_02;
    for (const bool brother : {true, false}) {
        SCOPED_TRACE(brother ? "brother" : "boss");
        AllBrothers(brother);
        // Both rounds share one player, so the balances are noted before each run and the pay is
        // checked as a difference.
        const double whetstones = user()[kWhetstone];
        const double crystals = user()[crystal];
        Enter();
        const MonsterAbility& enemy = Enemy().ability;
        const double hp = Row(0).monster_hp * ability().BrotherDungeonMonsterHpDecreaseRate();
        EXPECT_EQ(Enemy().type, brother ? MonsterType::brother : MonsterType::boss);
        EXPECT_EQ(enemy.max_hp, brother ? hp * den.multiple_brother_hp : hp);
        EXPECT_EQ(enemy.attack,
                  brother ? Row(0).monster_attack * den.multiple_brother_attack : Row(0).monster_attack);
        // A brother has the fixed value 101 whatever its row says; a boss takes the row's own.
        EXPECT_EQ(enemy.knock_back_probability, brother ? 101 : Row(0).knockback_prob);
        KillEnemy();

        // The boss round comes second and still expects no crystal and no brother kill, which
        // shows that the record starts anew with each run and keeps nothing of the round before.
        EXPECT_DOUBLE_EQ(record()[crystal], brother ? Crystals(0) : 0);
        EXPECT_EQ(record().maxup_weapon_rewards.size(), brother ? 1u : 0u) << "no other crystal";
        EXPECT_EQ(record().current_brother_kill, brother ? 1 : 0);
        EXPECT_EQ(record().current_boss_kill, brother ? 0 : 1);
        RunOutTheTime();
        CloseResultAndReturn();
        EXPECT_DOUBLE_EQ(user()[kWhetstone] - whetstones, Whetstones(0));
        EXPECT_DOUBLE_EQ(user()[crystal] - crystals, brother ? Crystals(0) : 0);
    }
}

TEST_F(BrotherDungeonTest, OnlyABeatenBestIsStored) {
    // The stored bests differ from the live ones, so that a column written without cause would show.
    SetStored(PlayerTable::user_brother, "best_boss", "7");
    SetStored(PlayerTable::user_brother, "best_brother", "7");
    // Each run has exactly one kill. In the first case 1 boss does not beat the live best of 5, so
    // both columns keep their 7. In the second 1 brother beats 0, so only the brother column
    // changes, to 1, and the boss column must keep its 7.
    const struct {
        bool brother;
        int best_brother;
        const char* stored_boss;
        const char* stored_brother;
    } cases[] = {
        {false, 5, "7", "7"},  // a boss that beats no best
        {true, 0, "7", "1"},   // a brother that beats the brother best alone
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.brother ? "brother" : "boss");
        record().set_best_boss_kill(5);
        record().set_best_brother_kill(each.best_brother);
        // The live bests alone: the stored ones stay as they are.
        CurrentUser::main().Unqueue(TestRows::Loading(), PlayerTable::user_brother);
        AllBrothers(each.brother);
        Enter();
        KillEnemy();
        RunOutTheTime();
        CloseResultAndReturn();
        EXPECT_EQ(Stored(PlayerTable::user_brother, "best_boss"), each.stored_boss);
        EXPECT_EQ(Stored(PlayerTable::user_brother, "best_brother"), each.stored_brother);
        EXPECT_EQ(record().best_boss_kill(), 5);
        // One kill raises a best of 0 to 1 and leaves a best of 5 alone.
        EXPECT_EQ(record().best_brother_kill(), std::max(each.best_brother, 1));
    }
}

TEST_F(BrotherDungeonTest, AFallenHeroLosesTheRunButIsPaidAndTheFallOfAnEarlierLifeEndsNoRun) {
    AllBrothers(false);
    Enter();
    KillEnemy();
    // Undoes the huge health that Enter gave: with 1 left, a hit of 2 is enough to fall.
    rule().rir->hp = 1;
    rule().rir->OnHit(2);
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::lose);
    EXPECT_DOUBLE_EQ(user()[kWhetstone], Whetstones(0));
    EXPECT_EQ(user()[kTicket], 2);
    // A lost run still counts towards the best.
    EXPECT_EQ(record().best_boss_kill(), 1);

    Enter();
    // The second run gets a second to itself, so that an end left over from the first hero's fall
    // would have time to strike. The run must still be waiting with its clock running.
    Wait(1);
    EXPECT_EQ(rule().mode(), RuleMode::wait);
    EXPECT_TRUE(den().schedule.IsPlaying());
}

TEST_F(BrotherDungeonTest, AFoeThatFallsOnceTheTimeIsUpCountsForNothing) {
    AllBrothers(true);
    Enter();
    // The clock runs out, and a blow lands before the rule has looked at it.
    den().schedule.Stop();
    // Kill is called directly, because KillEnemy would assert that the count goes up.
    Kill(Enemy());
    EXPECT_EQ(record().total_kill_count(), 0);
    EXPECT_EQ(TextOf(Opened<BrotherDungeonHud>(), "txt_kill_count"), "") << "no count springs up";
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    EXPECT_TRUE(record().maxup_weapon_rewards.empty());
    EXPECT_EQ(user()[kWhetstone], 0);
    EXPECT_EQ(user()[kTicket], 2);
}

TEST_F(BrotherDungeonTest, AnUnansweredResultOpensThePageAndIsPaidOnceWhenTheServiceIsBack) {
    AllBrothers(false);
    Enter();
    KillEnemy();
    // From here requests are lost on their way, so the result is settled on the device while the
    // service knows nothing of it: the page opens, yet the whetstone column still reads "null".
    line().Inject(Fault::drop_request);
    RunOutTheTime();
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_100"), "null");
    EXPECT_EQ(user()[kTicket], 2);

    line().Inject(Fault::none);
    // Nothing is pressed here; the pending result has to be sent again by itself once the line
    // works.
    ASSERT_TRUE(
        WaitUntil([this] { return Stored(PlayerTable::user_inventory, "i_100") == ToText(Whetstones(0)); }));
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_1004"), "2");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_100"), ToText(Whetstones(0)));
    EXPECT_EQ(Stored(PlayerTable::user_brother, "best_boss"), "1");
    // Reading the player back from the service shows that the resent result was booked once: one
    // key gone and one kill paid, not two.
    Restart();
    EXPECT_EQ(user()[kTicket], 2);
    EXPECT_DOUBLE_EQ(user()[kWhetstone], Whetstones(0));
}

// The den's time is paid as offline time by the result itself: no later write can lose it or pay it apart.
TEST_F(BrotherDungeonTest, TheResultsOwnWriteCarriesItsTimeAwayAndARefusedResultPaysNeither) {
    AllBrothers(false);
    const Ticks away = user().acc_offline_bonus_ticks();
    Enter();
    {
        // Holds for this block only; at the closing brace the table is readable again, so the
        // second run can settle.
        const UnreadTable unread(PlayerTable::user_brother);
        KillEnemy();
        RunOutTheTime();
        // A refused result opens no page, so the usual closing helper cannot be used; the test
        // waits for the main stage to come back by itself.
        EXPECT_TRUE(WaitUntil([] { return IRule::Current() && !CurrentMode(); }));
        EXPECT_FALSE(Opened<BrotherDungeonResultPage>());
        EXPECT_EQ(user().acc_offline_bonus_ticks(), away) << "a refused result pays no time";
        EXPECT_EQ(user()[kWhetstone], 0);
    }
    Enter();
    KillEnemy();
    // Stops one second short of the end, so that the very next write is the one made by the
    // result. Later writes are lost, and therefore time and whetstones reach the service only if
    // that single write carries both.
    Skip(ability().BrotherDungeonTime() - 1);
    LoseTheWritesAfterTheNext();
    Skip(2);
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
    // The difference is taken from before the first run, so it also shows that the refused run
    // added nothing: exactly one run's time is there.
    EXPECT_EQ(user().acc_offline_bonus_ticks() - away, ability().BrotherDungeonTime() * kTicksPerSecond);
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks());
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_100"), ToText(Whetstones(0)));
}

TEST_F(BrotherDungeonTest, AutomaticRunsNeedABossKilledAndReplayTheBestRunAtOnce) {
    // The main screen takes the time spent in the den as time away.
    Project::RunMainStage();
    AwaitNextLevel();
    BrotherDungeonPage* page = OpenEntry();
    user().Set(kTicket, 10);
    // Only the brother best is set. Three brothers alone do not unlock the automatic runs, though
    // there are keys enough for ten.
    record().set_best_brother_kill(3);
    // The keys and bests were changed behind the open page, so it has to be set up again before
    // its buttons tell anything.
    page->controller().Setup(*page);
    EXPECT_FALSE(page->buttons->btn_auto_1->self->interactable()) << "no boss has fallen here";
    EXPECT_FALSE(page->buttons->btn_auto_10->self->interactable());
    // Goes past the disabled button to the controller, which must refuse by itself and leave the
    // keys alone.
    page->controller().OnClickAuto(*page, 1);
    EXPECT_EQ(user()[kTicket], 10);

    // Past the end of the table, as the best run went.
    AllBrothers(false);
    setting().battle_time = 90;
    record().set_best_boss_kill(static_cast<int>(LastRow()) - 1);
    // One less than the last position plus 3 brothers gives two kills more than that position.
    // With LastRow() at 9 that is 8 + 3 = 11 kills: positions 0 to 9 once each, and the eleventh
    // is held at 9 by the min, so the last row pays twice.
    const int per_run = record().best_boss_kill() + record().best_brother_kill();
    double per_run_whetstones = 0;
    for (int kill = 0; kill < per_run; ++kill)
        per_run_whetstones += Whetstones(std::min<std::size_t>(kill, LastRow()));
    NewbieItem& mission = user().newbie_item();
    // The mission step that counts brother dungeon kills must be running before the runs are
    // settled, or the count checked below would have nothing to rise on.
    mission.StartStep(ChartAssistant::main()
                          .newbie
                          .FindIf([](const NewbieDesign& step) {
                              return step.newbie_type == static_cast<int>(NewbieType::brother_kill_count);
                          })
                          ->id);
    const Ticks away = user().acc_offline_bonus_ticks();

    page->controller().Setup(*page);
    // Only one more write gets through, so the stored time away proves that it travels in the same
    // write as the runs.
    LoseTheWritesAfterTheNext();
    Tap(page, "btn_auto_10");
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
    const Page* result = Opened<BrotherDungeonResultPage>();
    EXPECT_EQ(user()[kTicket], 0);
    EXPECT_DOUBLE_EQ(user()[kWhetstone], 10 * per_run_whetstones);
    EXPECT_EQ(mission.count(), 10 * per_run);
    EXPECT_EQ(TextOf(result, "txt_total_kill"), Format("Kills {0}", 10 * per_run));
    // The page shows 90 seconds as one run's time, while the time away below grows by all ten
    // runs, 900 seconds.
    EXPECT_EQ(TextOf(result, "txt_elapsed_time"), "01:30") << "one run's time";
    EXPECT_EQ(user().acc_offline_bonus_ticks() - away, 10 * 90 * kTicksPerSecond);
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks()) << "saved with the runs";
    EXPECT_EQ(record().best_boss_kill(), static_cast<int>(LastRow()) - 1) << "the bests stay";
    EXPECT_EQ(Stored(PlayerTable::user_brother, "best_boss"), "null");
    EXPECT_FALSE(page->buttons->btn_start->self->interactable()) << "no key is left";
}

TEST_F(BrotherDungeonTest, ABossTakesTheChaptersBossSizeAndABrotherItsOwn) {
    // The chapter is the one the player left.
    Project::RunMainStage();
    AwaitNextLevel();
    AllBrothers(false);
    Enter();
    StageSettingDesign& chapter = Bend(*StageSettingDesign::selected);
    // Bent after Enter, when the first enemy is already standing with its size. The change shows
    // on the enemy that follows the kill, and so does the switch to brothers further down.
    chapter.boss_scale = 2.5;
    KillEnemy();
    EXPECT_EQ(Enemy().root->scale, Vec2(2.5, 2.5));
    AllBrothers(true);
    KillEnemy();
    EXPECT_EQ(Enemy().root->scale, Vec2(1, 1));
}

TEST_F(BrotherDungeonTest, EveryBrotherAndEveryBossOfTheRowComes) {
    for (const bool brothers : {true, false}) {
        SCOPED_TRACE(brothers ? "brothers" : "bosses");
        AllBrothers(brothers);
        const std::vector<std::string>& names = brothers ? setting().brother_name : Row(0).boss_name;
        // With a single name the test would prove nothing about the draw.
        ASSERT_GE(names.size(), 2u);
        const std::set<std::string> wanted(names.begin(), names.end());
        Enter();
        std::set<std::string> seen;
        // The first row again and again: every enemy is drawn from the same names.
        for (int kill = 0; kill < 40 && seen != wanted; ++kill) {
            seen.insert(Enemy().object().name);
            // Zeroed before each kill, so the total is back at 1 after it and the run never climbs
            // the table. It must stand before KillEnemy, which notes the count first and expects
            // one more.
            record().current_boss_kill = record().current_brother_kill = 0;
            KillEnemy();
        }
        EXPECT_EQ(seen, wanted);
        RunOutTheTime();
        CloseResultAndReturn();
    }
}

TEST_F(BrotherDungeonTest, TheEntryPageShowsTheRateInWholePercentsAndWantsAWholeKey) {
    // In this scale 10000 is certain, so 2550 is 25.5 percent; the page must cut it to "25%", not
    // round it up. The ability's own addition is cleared on the next line so that only this value
    // counts.
    setting().brother_prob = 2550;
    ability().parameter_brother_appear_probability = 0;
    record().set_best_boss_kill(12);
    record().set_best_brother_kill(3);
    const int cost = setting().ticket_count;
    // Exactly the price, then one key less. Both bests are above zero, so the keys alone decide
    // whether the buttons work, and the disabling image must show in just the opposite case.
    for (const int keys : {cost, cost - 1}) {
        user().Set(kTicket, keys);
        BrotherDungeonPage* page = OpenEntry();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->txt_brother_rate->text(), "25%");
        EXPECT_EQ(page->txt_boss_kill_count->text(), "12");
        EXPECT_EQ(page->txt_best_brother_kill_count->text(), "3");
        const bool enough = keys == cost;
        EXPECT_EQ(page->buttons->btn_start->self->interactable(), enough) << keys;
        EXPECT_EQ(page->buttons->btn_auto_1->self->interactable(), enough) << keys;
        EXPECT_NE(page->img_disable->active(), enough) << keys;
        // Closed and awaited, so the next round opens the page anew and reads the new number of
        // keys.
        page->Close();
        ASSERT_TRUE(WaitUntil([] { return !Opened<BrotherDungeonPage>(); }));
    }
}

TEST_F(BrotherDungeonTest, WithoutEnemiesNoRunBeginsAndNoKeyIsSpent) {
    Bend(ChartAssistant::main().brother_dungeon_monsters).Assign({}, {});
    // A lookup in an empty table gives null instead of reading past its end.
    EXPECT_EQ(BrotherDungeonRow(0), nullptr);
    user().Set(kTicket, 10);
    // Keys and a boss best are in place, so the empty table is the only thing left that can block
    // a start.
    record().set_best_boss_kill(4);
    BrotherDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    for (const CostButton* button :
         {&*page->buttons->btn_start, &*page->buttons->btn_auto_1, &*page->buttons->btn_auto_10})
        EXPECT_FALSE(button->self->interactable());
    // Called on the controller directly, since the buttons are disabled; the refusal must not
    // depend on them. The wait that follows gives a run begun by mistake time to show.
    page->controller().OnClickStart(*page);
    page->controller().OnClickAuto(*page, 1);
    Wait(1);
    EXPECT_FALSE(CurrentMode());
    EXPECT_FALSE(Opened<BrotherDungeonResultPage>());
    EXPECT_EQ(user()[kTicket], 10);
}

TEST_F(BrotherDungeonTest, ARowWithoutAnIdPaysNoKillLiveOrAutomatic) {
    AllBrothers(false);
    Bend(Row(0)).id = 0;
    Enter();
    // The plain Kill, as this kill must not count and KillEnemy would fail on that.
    Kill(Enemy());
    Wait(1);
    EXPECT_EQ(record().total_kill_count(), 0);
    EXPECT_EQ(record().upgrade_weapon_reward_count, 0);
    EXPECT_EQ(rule().FirstTarget(), nullptr) << "the line of enemies ends there";
    RunOutTheTime();
    CloseResultAndReturn();

    // Two bosses and no brothers make an automatic run of kills 0 and 1. Position 0 has no id and
    // pays nothing, but the run goes on, so only position 1 is paid; the live run stopped at that
    // row instead.
    record().set_best_boss_kill(2);
    user().Set(kTicket, 1);
    BrotherDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    const double before = user()[kWhetstone];
    Tap(page, "btn_auto_1");
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }));
    EXPECT_DOUBLE_EQ(user()[kWhetstone] - before, Whetstones(1)) << "the first kill is skipped";
}

TEST_F(BrotherDungeonTest, AutomaticRunsOfTheLargestBestsSettleAtOnceWithTheirShareOfBrothers) {
    setting().brother_prob = 2550;
    ability().parameter_brother_appear_probability = 0;
    // The two bests add up to 4294967294, which no int can hold, and ten runs make ten times that.
    // The sum has to be formed in a wider type.
    record().set_best_boss_kill(INT_MAX);
    record().set_best_brother_kill(INT_MAX);
    user().Set(kTicket, 10 * setting().ticket_count);
    BrotherDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    Tap(page, "btn_auto_10");
    // The short limit is part of the test: going through some 43 billion kills one by one could
    // not finish in it.
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherDungeonResultPage>() != nullptr; }, 5));

    const double per_run = 2.0 * INT_MAX;
    // In each run every row before the last is met once and all other kills fall on the last row,
    // so the earlier rows are paid ten times in all and the last takes the rest.
    const double last_row_kills = 10 * (per_run - static_cast<double>(LastRow()));
    double whetstones = Whetstones(LastRow()) * last_row_kills;
    for (std::size_t position = 0; position < LastRow(); ++position) whetstones += 10 * Whetstones(position);
    // Compared as a ratio, because sums this large differ by rounding in absolute terms.
    EXPECT_NEAR(record().upgrade_weapon_reward_count / whetstones, 1, 1e-9);
    // The last row's brothers lie within a few spreads of their expectation; the earlier rows may add theirs
    // to the same crystal.
    const double brothers = last_row_kills * (2549 / 10001.0);
    const double crystals = record()[Row(LastRow()).reward_id_02] / Crystals(LastRow());
    EXPECT_NEAR(crystals, brothers, 6 * std::sqrt(brothers) + 10 * static_cast<double>(LastRow()));
    // The shown total is held at INT_MAX instead of wrapping to a negative number.
    EXPECT_EQ(TextOf(Opened<BrotherDungeonResultPage>(), "txt_total_kill"), Format("Kills {0}", INT_MAX));
}

TEST_F(BrotherDungeonTest, ALargeBatchOfRollsCountsItsBrothersWithoutRollingEach) {
    struct Case {
        int chance;
        int64_t kills;
    };
    // Certain and impossible, a rare brother counted by its gaps, and a common one by its spread.
    for (const Case& tried : {Case{10000, 1'000'000'000}, Case{0, 1'000'000'000}, Case{1, 50'000},
                              Case{2, 200'000}, Case{9999, 200'000}, Case{5000, 5'000'000'000}}) {
        setting().brother_prob = tried.chance;
        ability().parameter_brother_appear_probability = 0;
        const double kills = static_cast<double>(tried.kills);
        const double share = ability().BrotherAppearShare();
        // The standard deviation of a binomial count. For five billion kills at a share near one
        // half it is about 35,355, so the check allows some 212,000 either way. With a share of 0
        // or 1 it is 0 and only the extra 1 is allowed.
        const double spread = std::sqrt(kills * share * (1 - share));
        EXPECT_NEAR(static_cast<double>(CountBrothers(tried.kills)), kills * share, 6 * spread + 1)
            << tried.chance;
    }
}

TEST_F(BrotherDungeonTest, AStoredBestBelowNoneReadsAsNone) {
    SetStored(PlayerTable::user_brother, "best_boss", "-5");
    SetStored(PlayerTable::user_brother, "best_brother", "-2");
    // The columns were changed behind the running player, so only a fresh start reads them.
    Restart();
    EXPECT_EQ(record().best_boss_kill(), 0);
    BrotherDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->txt_boss_kill_count->text(), "0");
    EXPECT_EQ(page->txt_best_brother_kill_count->text(), "0");
}

}  // namespace
}  // namespace ember
