/*
 * Fights the huge boss from its level page to its result and checks the ticket, the feathers paid
 * for each whole percent of damage, the medals paid for a kill, the best damage, the win mark and
 * the time credited as offline time. Enter makes the hero nearly harmless and almost impossible to
 * fell, so a test decides the outcome itself through Strike, RunOutTheTime or a blow at the hero.
 * CloseResultAndReturn then reports how the fight ended. Other tests leave the fight aside and
 * feed stored columns to the records, drive the level page's controller or check the clock. Levels
 * and records are addressed by position from 0, while the stored columns carry ids from 1.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "base/format.h"
#include "engine/canvas/text.h"
#include "game/core/util/u_random.h"
#include "game/data/ids/parts_id.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/modes/common/mode_clock.h"
#include "game/modes/entry.h"
#include "game/modes/huge_boss/huge_boss_controller.h"
#include "game/modes/huge_boss/huge_boss_pages.h"
#include "game/modes/huge_boss/huge_boss_records.h"
#include "game/modes/huge_boss/huge_boss_rule.h"
#include "game/server/back_end_assistant.h"
#include "game/server/row.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

class HugeBossTest : public BattleTest {
protected:
    static constexpr ItemID kTicket = ItemID::cube;
    static constexpr ItemID kFeather = ItemID::feather;
    static constexpr ItemID kMedal = ItemID::medal;

    static HugeBossDesign& Level(int position) {
        // Takes the row's place in the chart, not its id: Level(0) is the level whose columns are
        // st_1 and win_1.
        return Bend(ChartAssistant::main().huge_boss.rows()[static_cast<std::size_t>(position)]);
    }
    static HugeBossStatistic& Record(int position) { return *user().huge_boss_sessions.Find(position); }
    static HugeBossRule& raid() { return dynamic_cast<HugeBossRule&>(rule()); }
    // Needs a target on the field; Enter() waits for one before it returns.
    static Monster& Boss() { return *rule().FirstTarget(); }

    // A missing page or object gives a marker text, so the comparison fails readably instead of
    // dereferencing null. An object that is found must carry a Text.
    static std::string TextOf(const Page* page, std::string_view path) {
        const Object* found = page ? page->object().Find(path) : nullptr;
        return found ? found->Get<Text>()->text() : "(missing)";
    }

    HugeBossLevelSelectPage* OpenEntry() {
        OpenHugeBoss();
        EXPECT_TRUE(WaitUntil([] {
            return Opened<HugeBossLevelSelectPage>() &&
                   Opened<HugeBossLevelSelectPage>()->state() == Page::State::Opened;
        }));
        return Opened<HugeBossLevelSelectPage>();
    }

    // Starts a fight on the first level with three cubes. The hero can neither hurt nor fall unless the test
    // makes it.
    void Enter() {
        // Comes before the fight opens, so not even the hero's first swing can do real damage.
        SetAttack(kFeeble);
        user().Set(kTicket, 3);
        HugeBossLevelSelectPage* page = OpenEntry();
        ASSERT_TRUE(page);
        Tap(page, "btn_start");
        // Waits for the boss as well as the rule, because the tests call Boss() straight after
        // entering.
        ASSERT_TRUE(WaitUntil([] {
            return dynamic_cast<HugeBossRule*>(IRule::Current()) && rule().mode() == RuleMode::wait &&
                   rule().FirstTarget();
        }));
        // The boss's blows cannot use this up within a raid, so the hero falls only when a test
        // strikes him.
        rule().rir->hp = 1e300;
    }

    // A blow of exactly that damage; the hero's own blows stay feeble.
    static void Strike(double damage) {
        SetAttack(damage);
        Boss().OnHit(AttackType::attack, AttackSubjectType::rir);
        SetAttack(kFeeble);
    }

    RuleMode CloseResultAndReturn() {
        EXPECT_TRUE(WaitUntil([] { return Opened<HugeBossResultPage>() != nullptr; }));
        EXPECT_FALSE(Opened<HugeBossHud>()) << "the result takes the HUD's place";
        // Read before the page closes: afterwards the main stage's rule takes over and the outcome
        // can no longer be asked for.
        const RuleMode outcome = rule().mode();
        if (HugeBossResultPage* page = Opened<HugeBossResultPage>()) page->Close();
        EXPECT_TRUE(
            WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
        return outcome;
    }

    // One second past the length of the selected raid, so that its clock has surely run out.
    void RunOutTheTime() { Skip(HugeBossRule::record().PlaySeconds() + 1); }

    // Feathers for one whole percent of the boss's HP, before any fraction is cut off.
    static double PerPercent(int position) {
        return ability().GetHugeBossDamageReward(Level(position).reward_count_01);
    }
};

TEST_F(HugeBossTest, TheKillWinsPaysBothRewardsWithTheTicketAndStoresTheBestAndTheWinOnce) {
    Enter();
    EXPECT_EQ(user()[kTicket], 3 - Level(0).ticket_count) << "the ticket is paid as the run starts";
    const double hp = Boss().ability.max_hp;
    EXPECT_EQ(hp, Record(0).boss_hp());
    // Twice the boss's HP, to show that the surplus is not counted.
    Strike(hp * 2);
    EXPECT_EQ(Record(0).accumulate_damage, hp) << "the share stops at the boss's HP";

    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    // The percentage is multiplied first and the fraction cut afterwards: 2.5 feathers a percent
    // would make 250 for the whole boss, not 200.
    const double feathers = std::trunc(100 * PerPercent(0));
    EXPECT_EQ(user()[kTicket], 3 - Level(0).ticket_count);
    EXPECT_EQ(user()[kFeather], feathers);
    EXPECT_EQ(user()[kMedal], std::trunc(Level(0).reward_count_02));
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "st_1"), ToText(hp));
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "win_1"), "1");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_2003"), ToText(3 - Level(0).ticket_count));

    // A second win with less damage stores nothing more.
    SetStored(PlayerTable::user_hugeboss, "win_1", "0");
    Enter();
    // Equals the best damage already held, so there is nothing better to store.
    Strike(hp);
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "win_1"), "0");
}

// The beginner's raid step counts a win in the change that records it, so a win that cannot be saved counts
// for nothing.
TEST_F(HugeBossTest, AWinCountsForTheBeginnersRaidStepOnlyOnceItsResultIsSaved) {
    // Replaces the chain by a single step that needs one win, so its count moves from 0 to 1 and
    // no other step can interfere.
    ReplaceChart("newbie",
                 "newbie_id,newbie_type,link_id,need_count,reward_type,reward_value,count,English\n"
                 "1,23,1,1,1,1,100,Win a raid\n");
    NewbieItem& chain = user().newbie_item();
    chain.StartStep(1);
    ASSERT_EQ(chain.count(), 0);
    Enter();
    {
        // The win cannot be recorded while this table counts as unread. The block ends before the
        // second raid, whose win must count.
        const UnreadTable unread(PlayerTable::user_hugeboss);
        Strike(Boss().ability.max_hp);
        EXPECT_TRUE(WaitUntil([] { return IRule::Current() && !CurrentMode(); }));
        EXPECT_FALSE(Opened<HugeBossResultPage>());
    }
    EXPECT_EQ(chain.count(), 0) << "a refused win counts for no step";
    Enter();
    Strike(Boss().ability.max_hp);
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    EXPECT_EQ(chain.count(), 1);
}

TEST_F(HugeBossTest, TheMechRollsForABlowAtEverySwingOfTheHero) {
    // Granting every part unlocks the mech, which the line below confirms before the raid begins.
    for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
    ASSERT_TRUE(ability().zodo_unlock());
    Enter();
    // Makes each roll succeed, so the number of blows depends on the swings alone and not on luck.
    ability().parameter_rir_z_increase_attack_rate = kCertain;
    // One boss the whole raid long: the mech does not strike it once and stop.
    EXPECT_GE(MechBlowsWithin(10), 3);
    EXPECT_TRUE(IsAlive(&Boss()));
}

TEST_F(HugeBossTest, TheRaidIsSeenFromOneSpotAndItsMechAndGiantKeepTheirOwnMeasures) {
    for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
    // Changed before the raid starts, so that the boss enters with this value.
    Level(0).attack_speed = 2.5;
    Enter();
    EXPECT_FALSE(CameraFollowsTheHero());
    ASSERT_TRUE(rule().zodo);
    EXPECT_EQ(rule().zodo->height, 1.3);
    EXPECT_EQ(rule().zodo->root->scale, Vec2(0.6, 0.6));
    // The speed under test belongs to the swing, so it is read only while the boss is attacking.
    ASSERT_TRUE(WaitUntil([] { return Boss().attacking; }));
    EXPECT_EQ(Boss().animator->speed(), 2.5) << "the giant swings at its row's speed";

    RunOutTheTime();
    CloseResultAndReturn();
    EXPECT_TRUE(CameraFollowsTheHero()) << "the main stage follows the hero again";
}

TEST_F(HugeBossTest, TheBossShowsEachOfItsIdlesAndBlows) {
    Enter();
    const std::set<std::string> wanted = {"idle_01", "idle_02", "attack_01", "attack_02", "attack_03"};
    std::set<std::string> seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Checked before Boss() is called, because the polling must survive a moment without a
            // target.
            if (IsAlive(rule().FirstTarget())) seen.insert(Boss().animator->current_clip());
            // std::ranges::includes needs both ranges sorted, which two std::set objects are by
            // nature.
            return std::ranges::includes(seen, wanted);
        },
        HugeBossRule::record().PlaySeconds()));
    // Names each clip that did not appear, which the single wait above cannot tell.
    for (const std::string& clip : wanted) EXPECT_TRUE(seen.contains(clip)) << clip;
}

TEST_F(HugeBossTest, ItsClipsArePickedByTheSharedSeededGenerator) {
    Enter();
    // The generator is set back every frame, so each pick is the first draw from that state: 12 draws the
    // value 0.2407, clip 1 of either kind; 653637408 the value 1, the last clip of each.
    const std::pair<int64_t, std::set<std::string>> cases[] = {{12, {"idle_01", "attack_01"}},
                                                               {653637408, {"idle_02", "attack_03"}}};
    for (const auto& [state, clips] : cases) {
        std::set<std::string> seen;
        int blows = 0;
        // Starts from the present state, so a swing already under way is not counted as a new
        // blow.
        bool was_attacking = Boss().attacking;
        ASSERT_TRUE(WaitUntil(
            [&] {
                URandom::main().last = state;
                // Counts a blow only when attacking turns from false to true; the many frames of
                // one swing count once.
                if (Boss().attacking && !was_attacking) ++blows;
                was_attacking = Boss().attacking;
                const std::string clip = Boss().animator->current_clip();
                // Clips picked before the first counted blow may come from an earlier generator
                // state, and "hit" is a reaction and not a pick, so both are left out.
                if (blows > 0 && clip != "hit") seen.insert(clip);
                // Three blows give the idles between them time to show. Each case may use a third
                // of the raid, so the two together end before its clock does.
                return blows == 3;
            },
            HugeBossRule::record().PlaySeconds() / 3));
        EXPECT_EQ(seen, clips) << state;
    }
}

TEST_F(HugeBossTest, TheTimeRunningOutLosesButPaysTheShareAndABetterDamageBecomesTheBest) {
    Enter();
    const double hp = Boss().ability.max_hp;
    // 12.7% of the HP pays for 12 whole percent.
    Strike(hp * 0.127);
    EXPECT_EQ(Record(0).reward_01_count, std::trunc(12 * PerPercent(0)));
    // Raises the total to 12.9%, which must not be rounded up to 13.
    Strike(hp * 0.002);
    EXPECT_EQ(Record(0).reward_01_count, std::trunc(12 * PerPercent(0))) << "12.9% is still 12";
    RunOutTheTime();
    // Struck after the clock has run out but before the page closes; if it counted, the share
    // would jump to 62%.
    Strike(hp * 0.5);
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::lose);
    EXPECT_EQ(user()[kFeather], std::trunc(12 * PerPercent(0))) << "blows after the time count no more";
    EXPECT_EQ(user()[kMedal], 0);
    // The hero's own feeble blows add a trifle.
    EXPECT_NEAR(Record(0).best_damage(), hp * 0.129, 1e-3);
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "win_1"), "null");
}

TEST_F(HugeBossTest, AFallenHeroLosesAndAnUnansweredResultOpensThePageAndIsPaidOnceLater) {
    Enter();
    Strike(Boss().ability.max_hp * 0.3);
    // The result's request is lost on its way, so nothing of it reaches the store until the line
    // is restored.
    line().Inject(Fault::drop_request);
    // Near 1e300 a double cannot tell a difference of 1, so this blow equals the hero's HP, and
    // that is enough to fell him.
    rule().rir->OnHit(rule().rir->hp + 1);
    ASSERT_TRUE(WaitUntil([] { return Opened<HugeBossResultPage>() != nullptr; }));
    EXPECT_EQ(rule().mode(), RuleMode::lose);
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_2003"), "2") << "paid as the run started";
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "st_1"), "null");

    line().Inject(Fault::none);
    ASSERT_TRUE(WaitUntil([this] { return Stored(PlayerTable::user_hugeboss, "st_1") != "null"; }));
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "st_1"), ToText(Record(0).best_damage()));
    // Loads the player afresh, so the two checks below see what was stored and not what was live.
    Restart();
    EXPECT_EQ(user()[kTicket], 2);
    EXPECT_EQ(user()[kFeather], std::trunc(30 * PerPercent(0)));
}

TEST_F(HugeBossTest, RewardsStayExactFarBeyondAnInt) {
    // Thirty billion for each percent is far beyond a 32-bit integer even before it is multiplied.
    Level(0).reward_count_01 = 3e10;
    // The 0.9 must be cut off at the payout, leaving exactly 7e12 medals.
    Level(0).reward_count_02 = 7e12 + 0.9;
    Enter();
    Strike(Boss().ability.max_hp * 0.4);
    EXPECT_EQ(Record(0).reward_01_count, 40 * PerPercent(0));
    Strike(Boss().ability.max_hp);
    EXPECT_EQ(CloseResultAndReturn(), RuleMode::win);
    EXPECT_EQ(user()[kFeather], 100 * PerPercent(0));
    EXPECT_EQ(user()[kMedal], 7e12);
}

// The raid's time is paid as offline time by the result itself: no later write can lose it or pay it apart.
TEST_F(HugeBossTest, TheResultsOwnWriteCarriesItsTimeAwayAndARefusedResultPaysNeither) {
    const Ticks away = user().acc_offline_bonus_ticks();
    Enter();
    {
        const UnreadTable unread(PlayerTable::user_hugeboss);
        // Leaves some damage on the record, so the refusal is tested on a raid that was really
        // fought.
        Strike(1);
        RunOutTheTime();
        EXPECT_TRUE(WaitUntil([] { return IRule::Current() && !CurrentMode(); }));
        EXPECT_FALSE(Opened<HugeBossResultPage>());
        EXPECT_EQ(user().acc_offline_bonus_ticks(), away) << "a refused result pays no time";
        EXPECT_EQ(user()[kFeather], 0);
    }
    Enter();
    Strike(Boss().ability.max_hp / 2);
    const double seconds = HugeBossRule::record().PlaySeconds();
    // Stops a second short of the end, so that the loss of writes is armed just before the result
    // is sent and no earlier write can take the place of the one that is let through.
    Skip(seconds - 1);
    LoseTheWritesAfterTheNext();
    Skip(2);
    ASSERT_TRUE(WaitUntil([] { return Opened<HugeBossResultPage>() != nullptr; }));
    EXPECT_GE(user().acc_offline_bonus_ticks() - away, static_cast<Ticks>(seconds) * kTicksPerSecond);
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks());
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(kFeather))),
              ToText(user()[kFeather]));
    EXPECT_GT(user()[kFeather], 0);
}

TEST_F(HugeBossTest, AutomaticRaidsNeedACompleteLevelPayAtOnceAndShowAtMostTheWholeBoss) {
    Project::RunMainStage();
    AwaitNextLevel();
    HugeBossLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    user().Set(kTicket, 10 * Level(0).ticket_count);
    page->controller().Setup(*page);
    EXPECT_FALSE(page->buttons->btn_auto_1->self->interactable()) << "the boss has not fallen yet";
    EXPECT_TRUE(page->buttons->btn_start->self->interactable());

    // The live records alone are set up here; what is stored stays.
    const auto forget = [] { user().Unqueue(TestRows::Loading(), PlayerTable::user_hugeboss); };
    // The best damage equals the boss's HP, which makes the rate 100% and the level complete.
    Record(0).set_best_damage(Record(0).boss_hp());
    forget();
    page->controller().Setup(*page);
    EXPECT_TRUE(page->buttons->btn_auto_10->self->interactable());
    EXPECT_TRUE(Record(0).win()) << "reading the rate marks the win";
    // The page was set up, but the level is no longer complete when the button is pressed.
    Record(0).set_win(false);
    Record(0).set_best_damage(0);
    forget();
    // Goes past the button to the handler, which has to check completion again itself and take no
    // cube.
    page->controller().OnClickAuto(*page, 1);
    EXPECT_EQ(user()[kTicket], 10 * Level(0).ticket_count);

    // The boss's HP has been lowered below the best damage since.
    Record(0).set_best_damage(Record(0).boss_hp() * 3);
    forget();
    Level(0).reward_count_01 = 3e10;
    // Ten runs make 25 medals when their sum is cut, but only 20 if each run were cut first.
    Level(0).reward_count_02 = 2.5;
    // 75 seconds, which the result has to show as 01:15.
    Level(0).battle_time = 75;
    const Ticks away = user().acc_offline_bonus_ticks();
    page->controller().Setup(*page);
    LoseTheWritesAfterTheNext();
    Tap(page, "btn_auto_10");
    ASSERT_TRUE(WaitUntil([] { return Opened<HugeBossResultPage>() != nullptr; }));
    const Page* result = Opened<HugeBossResultPage>();
    EXPECT_EQ(user()[kTicket], 0);
    // Feathers go the other way from medals: each run's amount is cut first and then multiplied by
    // ten.
    EXPECT_EQ(user()[kFeather], 10 * std::trunc(100 * PerPercent(0)));
    EXPECT_EQ(user()[kMedal], 25) << "the kills of the runs together, not each cut";
    EXPECT_EQ(TextOf(result, "txt_damage"), "100%");
    EXPECT_EQ(TextOf(result, "txt_timer"), "01:15");
    EXPECT_EQ(user().acc_offline_bonus_ticks() - away,
              10 * static_cast<Ticks>(Record(0).PlaySeconds()) * kTicksPerSecond);
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks()) << "saved with the raids";
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "st_1"), "null") << "automatic raids keep the best";
    EXPECT_FALSE(page->buttons->btn_start->self->interactable()) << "no cube is left";
}

TEST_F(HugeBossTest, StoredColumnsFindTheirLevelByIdAreKeptByPlaceAndBadOnesAreSkipped) {
    ASSERT_GE(ChartAssistant::main().huge_boss.size(), 3u);
    // The columns are out of order and mixed with bad ones: st_2 is no number, st_999 names no
    // level and win_x has no id. Reading must pass over these and still take the others.
    const Row row(TypedColumn::Members{{"st_3", TypedColumn(Level(2).hp * 10)},
                                       {"st_1", TypedColumn(Level(0).hp * 0.25)},
                                       {"win_3", TypedColumn(1)},
                                       {"st_2", TypedColumn("lots")},
                                       {"st_999", TypedColumn(5)},
                                       {"win_x", TypedColumn(1)}});
    ReadHugeBossRecords(TestRows::Stored(row));
    auto& records = user().huge_boss_sessions;
    ASSERT_EQ(records.size(), ChartAssistant::main().huge_boss.size());
    for (int position = 0; position < std::ssize(records); ++position)
        EXPECT_EQ(Record(position).id, Level(position).id) << "kept by place, named by id";
    EXPECT_EQ(Record(0).best_damage(), Level(0).hp * 0.25);
    EXPECT_EQ(Record(2).best_damage(), Record(2).boss_hp()) << "at most the boss's HP";
    EXPECT_TRUE(Record(2).win());
    EXPECT_EQ(Record(1).best_damage(), 0);
    EXPECT_FALSE(Record(1).win());
    // 998 is the place that an id of 999 would have had, counted from 0.
    EXPECT_FALSE(records.Find(998));
}

TEST_F(HugeBossTest, TheEntryPageOpensOnTheLevelThatPaysMostAndArrowsWrap) {
    // Removes the records already loaded, so that only the row given below decides which level
    // pays most.
    user().huge_boss_sessions.Clear(TestRows::Loading());
    ReadHugeBossRecords(
        TestRows::Stored(Row(TypedColumn::Members{{"st_2", TypedColumn(Level(1).hp * 0.5)}})));
    HugeBossLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->selector->index, 1);
    // Level 1 has no damage stored, so level 2 is chosen for its pay yet cannot be started.
    EXPECT_FALSE(page->controller().enable) << "the level before it is not complete";
    EXPECT_EQ(TextOf(page, "battle_result/txt_progress"), "50%");
    page->controller().OnClickArrow(*page, LevelSelector::Arrow::left);
    // From index 1 the first step reaches 0 and this one wraps to the last level.
    page->controller().OnClickArrow(*page, LevelSelector::Arrow::left);
    EXPECT_EQ(page->selector->index, static_cast<int>(user().huge_boss_sessions.size()) - 1);
    page->Close();
    // Closing clears the choice; -1 stands for no level.
    EXPECT_EQ(page->selector->index, -1);
}

// A boss whose HP falls to an earlier run's best damage counts as won. Reading the share changes nothing;
// the level page marks the level won and saves it.
TEST_F(HugeBossTest, ABestDamageThatComesToReachTheBossesHpIsSavedAsAWinByTheLevelPage) {
    SetStored(PlayerTable::user_hugeboss, "st_1", ToText(Level(0).hp / 2));
    // With an HP of 1000, the stored best is 500 and the HP now falls to 500, so the rate becomes
    // exactly 1 without a new fight.
    Level(0).hp /= 2;
    const RoutineHandle reading = BackEndAssistant::main().Start(LoadHugeBossRecords());
    // Loading is a routine that needs time to finish, so the record may be read only once it has
    // stopped running.
    ASSERT_TRUE(WaitUntil([&] { return !reading.running(); }));
    EXPECT_EQ(Record(0).best_rate(), 1);
    EXPECT_EQ(Record(0).best_feather_count(), std::trunc(100 * PerPercent(0)));
    // Leaves time for a write to go out, so the "null" below shows that reading the rate saved
    // nothing.
    Skip(1);
    EXPECT_FALSE(Record(0).win());
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "win_1"), "null");

    ASSERT_TRUE(OpenEntry());
    Skip(1);
    EXPECT_TRUE(Record(0).win());
    EXPECT_EQ(Stored(PlayerTable::user_hugeboss, "win_1"), "1");
}

TEST_F(HugeBossTest, TheRaidsLengthCountsItsWholeSecondsInTicksExactly) {
    ScheduleClock clock("huge_boss");
    // The middle case is written as 615 / 10 to stay in whole numbers: 61.5 seconds are
    // 615,000,000 ticks. The last one comes close to the limit of a signed 64-bit integer.
    for (const auto& [seconds, ticks] : {std::pair<double, Ticks>{60, 60 * kTicksPerSecond},
                                         {61.5, 615 * kTicksPerSecond / 10},
                                         {900719925474.0, Ticks{900719925474} * kTicksPerSecond}}) {
        clock.Set(seconds);
        // Starting at 0 makes next_time equal to the length itself.
        clock.OnStart(0);
        EXPECT_EQ(clock.next_time, ticks) << seconds;
    }
}

}  // namespace
}  // namespace ember
