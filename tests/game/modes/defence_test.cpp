/*
 * Runs the defence mode from its level page to its result and back to the main stage, checking the
 * ticket, the rewards, the time credited as offline time, the best records and what reaches the
 * stored tables. The fixture opens the levels, and EnterFirstLevel, ClearWave, AwaitResult and
 * CloseResultAndReturn follow one another as the phases of a run. Expected amounts are computed
 * from the same chart rows and ability rates that the tests may bend, so a row has to be changed
 * before the step that reads it. Several tests break the service or one table on purpose and
 * compare live values with stored ones. A last test checks the clock's arithmetic without any
 * battle.
 */
#include "base/format.h"
#include "game/data/ids/quest_id.h"
#include "game/flow/play_states.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_item.h"
#include "game/modes/defence/defence_pages.h"
#include "game/modes/defence/defence_rule.h"
#include "game/modes/entry.h"
#include "game/server/back_end_assistant.h"
#include "game/server/row.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"
#include "tools/playtest/fault_transport.h"

namespace ember {
namespace {

class DefenceTest : public BattleTest {
protected:
    static constexpr ItemID kTicket = ItemID::special_dungeon_ticket;

    static const SpecialSettingDesign& Setting() { return ChartAssistant::main().special_setting.At(1); }
    static double TicketCount() { return Setting().ticket_count; }
    // Gives a writable chart row, so a test can change a level's rewards or locks. The change
    // outlasts the statement that makes it; a test that needs the old row again must copy it
    // first.
    static SpecialStageDesign& Level(int id) { return Bend(ChartAssistant::main().special_stage.At(id)); }
    // Casts to a reference, which throws std::bad_cast while another rule is current. The waits
    // for a new run therefore try the pointer cast first and call this only after it succeeds.
    static DefenceRule& defence() { return dynamic_cast<DefenceRule&>(rule()); }
    // Takes the level's id, counted from 1 like Level(), and needs that record to exist, since the
    // result of Find is dereferenced.
    static DefenceStatistic& Record(int id) { return *CurrentUser::main().defence_sessions.Find(id); }
    // What one kill pays. The row and the rate are read at each call, so a changed reward_count_01
    // shows in the next expectation.
    static double KillReward(int id) {
        return ability().special_dungeon_01_gain_rate() * Level(id).reward_count_01;
    }
    // What one cleared wave pays; multiply it by the waves cleared, not by the wave now running.
    static double WaveReward(int id) {
        return ability().special_dungeon_02_gain_rate() * Level(id).reward_count_02;
    }

    DefenceTest() { OpenLevels(); }

    // Far enough down the road that the first levels are open.
    static void OpenLevels() {
        // Stops at the first stage whose chapter is greater than the third level's unlock chapter,
        // since an equal chapter still leaves a level locked. With an unlock_chapter of 3, that is
        // the first stage of chapter 4.
        int stage = 1;
        while (CurrentUser::GetChapter(stage) <= Level(3).unlock_chapter) ++stage;
        user().set_real_stage(stage);
    }

    // Returns a value, so it cannot use ASSERT: after a timeout it may return null, and callers
    // check the page before they use it.
    DefenceLevelSelectPage* OpenEntry() {
        OpenDefence();
        EXPECT_TRUE(WaitUntil([] {
            return Opened<DefenceLevelSelectPage>() &&
                   Opened<DefenceLevelSelectPage>()->state() == Page::State::Opened;
        }));
        return Opened<DefenceLevelSelectPage>();
    }

    // Enters the first level and waits until its first wave has come.
    void EnterFirstLevel() {
        // Every run entered here starts from three tickets, which is why the tests expect 3 -
        // TicketCount() afterwards.
        user().Set(kTicket, 3);
        DefenceLevelSelectPage* page = OpenEntry();
        ASSERT_TRUE(page);
        ASSERT_EQ(page->selector->index, 0);
        Tap(page, "btn_start");
        // The order of the conditions matters: defence() may be called only once the cast has
        // shown that the defence rule is current.
        ASSERT_TRUE(WaitUntil([] {
            return dynamic_cast<DefenceRule*>(IRule::Current()) && rule().mode() == RuleMode::wait &&
                   defence().all_target_count > 0;
        }));
        // Keeps the hero standing through long waits. A test that wants the fall lowers this value
        // or strikes harder than it.
        rule().rir->hp = 1e300;
    }

    // Waits for every monster of the wave and kills it.
    void ClearWave() {
        // Read before the kills, because clearing the wave moves current_wave on.
        const int wave = defence().Selected().current_wave;
        // Monsters arrive over time. Killing before the last one has come would leave the wave
        // unfinished and the wait below would time out.
        ASSERT_TRUE(WaitUntil([] { return std::ssize(rule().targets) == defence().all_target_count; }));
        KillGroup();
        ASSERT_TRUE(WaitUntil([&] { return defence().Selected().current_wave == wave + 1; }));
    }

    DefenceResultPage* AwaitResult() {
        EXPECT_TRUE(WaitUntil([] { return Opened<DefenceResultPage>() != nullptr; }));
        return Opened<DefenceResultPage>();
    }

    // Also works when no result page is open. The run is over only when no mode is current and the
    // main stage's rule has reached its wait state.
    void CloseResultAndReturn() {
        if (DefenceResultPage* page = Opened<DefenceResultPage>()) page->Close();
        EXPECT_TRUE(
            WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
    }

    // The offline time that the results have added since the test began, in whole seconds.
    Ticks SecondsAway() const { return (user().acc_offline_bonus_ticks() - away_) / kTicksPerSecond; }

private:
    // Initialised before the constructor's body and before any run, so SecondsAway() measures only
    // what the test itself adds.
    const Ticks away_ = user().acc_offline_bonus_ticks();
};

TEST_F(DefenceTest, TwoClearedWavesAndATimeOutPayTheRunWithTheTicketAndRaiseTheBests) {
    const int tickets_used = user()[QuestID::use_defence_ticket].count();
    // The beginner's chain counts only its current step, so the step for playing the defence is
    // looked up and started before the run.
    const NewbieDesign* play_defence = ChartAssistant::main().newbie.FindIf([](const NewbieDesign& step) {
        return step.newbie_type == static_cast<int>(NewbieType::play_defence);
    });
    ASSERT_TRUE(play_defence);
    NewbieItem& mission = user().newbie_item();
    mission.StartStep(play_defence->id);
    EnterFirstLevel();
    EXPECT_EQ(user()[QuestID::use_defence_ticket].count(), tickets_used + TicketCount())
        << "the ticket's quest counts as it is paid";
    EXPECT_EQ(mission.count(), 1);
    const SpecialStageDesign& level = Level(1);
    const double kills_before = user()[level.reward_id_01];
    EXPECT_EQ(defence().Selected().current_wave, 1);
    EXPECT_EQ(defence().Selected().wave_reward_count, 0) << "the first wave pays nothing for beginning";
    const int first_wave = defence().all_target_count;
    ClearWave();
    const int second_wave = defence().all_target_count;
    ClearWave();
    EXPECT_EQ(user()[kTicket], 3 - TicketCount()) << "the ticket is paid as the run starts";
    // Clearing the first wave pays once and clearing the second pays again; the third wave, now
    // under way, has added nothing.
    EXPECT_EQ(defence().Selected().wave_reward_count, 2 * WaveReward(1));

    // One second past the limit, so that the clock has surely run out.
    Skip(ability().DefenceTime() + 1);
    DefenceResultPage* result = AwaitResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(defence().log_result, DefenceRule::Outcome::time_up);
    const int kills = first_wave + second_wave;
    EXPECT_EQ(result->summary().kill_reward, kills * KillReward(1));
    EXPECT_GE(SecondsAway(), ability().DefenceTime()) << "the stand counts as time away";
    // The upper bound matters as well: time credited twice would pass the check above but fail
    // here.
    EXPECT_LE(SecondsAway(), ability().DefenceTime() + 1);
    CloseResultAndReturn();

    EXPECT_EQ(user()[kTicket], 3 - TicketCount());
    EXPECT_EQ(user()[QuestID::use_defence_ticket].count(), tickets_used + TicketCount()) << "and only then";
    EXPECT_EQ(mission.count(), 1);
    EXPECT_EQ(user()[level.reward_id_01], kills_before + kills * KillReward(1));
    EXPECT_EQ(Record(1).best_kill(), kills);
    EXPECT_EQ(Record(1).best_wave(), 2);
    // The column holds kills and waves as one quoted text: 12 kills in two cleared waves are
    // stored as "12,2".
    EXPECT_EQ(Stored(PlayerTable::user_defence, "st_1"), Format("\"{0},2\"", kills));
}

// The page stays until the scene has changed: a second tap on Start meanwhile pays nothing and starts
// nothing.
TEST_F(DefenceTest, TwoQuickTapsOnStartPayOnceAndStartOneRun) {
    // Enough to show a second payment: at a price of one ticket, one run leaves 3 and two would
    // leave 2.
    user().Set(kTicket, 4);
    const int tickets_used = user()[QuestID::use_defence_ticket].count();
    DefenceLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    int sessions_ended = 0;
    // Declared after the counter it writes to by reference, so it is destroyed before the counter
    // is.
    const Subscription ending = SessionAssistant::main().on_quitting.Subscribe([&] { ++sessions_ended; });
    Tap(page, "btn_start");
    // A single step, so the second tap lands while the first is still being carried out.
    Step();
    ASSERT_EQ(Opened<DefenceLevelSelectPage>(), page) << "the page is still there to be tapped";
    Tap(page, "btn_start");
    ASSERT_TRUE(WaitUntil(
        [] { return dynamic_cast<DefenceRule*>(IRule::Current()) && defence().all_target_count > 0; }));
    // Leaves time for a second run to show itself, had the second tap started one.
    Wait(5);
    EXPECT_EQ(sessions_ended, 1) << "only the main stage made way, for one run";
    EXPECT_EQ(user()[kTicket], 4 - TicketCount());
    EXPECT_EQ(user()[QuestID::use_defence_ticket].count(), tickets_used + TicketCount());
}

TEST_F(DefenceTest, TheDefenceIsSeenFromOneSpot) {
    EnterFirstLevel();
    EXPECT_FALSE(CameraFollowsTheHero());
}

TEST_F(DefenceTest, AFallenHeroEndsTheRunAndAWorseRunLeavesTheBestsUnwritten) {
    // Far above what this run reaches with its one kill, so neither number may be replaced.
    Record(1).set_best(500, 50);
    // The live bests alone: the stored ones stay as they are.
    user().Unqueue(TestRows::Loading(), PlayerTable::user_defence);
    EnterFirstLevel();
    ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
    Kill(*rule().FirstTarget());
    Wait(2);
    // One hit point against a blow of 2 ends the run at once, in place of the huge value set on
    // entering.
    rule().rir->hp = 1;
    rule().rir->OnHit(2);
    DefenceResultPage* result = AwaitResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(defence().log_result, DefenceRule::Outcome::hero_fell);
    EXPECT_LT(SecondsAway(), ability().DefenceTime()) << "the time actually played";
    EXPECT_EQ(result->summary().kill_reward, KillReward(1));
    CloseResultAndReturn();
    EXPECT_EQ(user()[kTicket], 3 - TicketCount());
    EXPECT_EQ(Record(1).best_kill(), 500);
    EXPECT_EQ(Stored(PlayerTable::user_defence, "st_1"), "null") << "not a best: only the inventory is saved";
}

TEST_F(DefenceTest, TheResultOpensAtOnceWhileTheServiceIsAwayAndPaysOnceWhenItIsBack) {
    EnterFirstLevel();
    ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
    Kill(*rule().FirstTarget());
    // The failure begins only after the ticket was paid and the kill made, so the result alone
    // meets it.
    line().Inject(FaultTransport::Fault::error);
    Skip(ability().DefenceTime() + 1);
    ASSERT_TRUE(AwaitResult()) << "the page does not wait for the service";
    Wait(10);
    line().Inject(FaultTransport::Fault::none);
    CloseResultAndReturn();
    // One kill and no cleared wave. The text appears only after the service has returned and the
    // waiting write has gone through.
    ASSERT_TRUE(WaitUntil([this] { return Stored(PlayerTable::user_defence, "st_1") == "\"1,0\""; }));
    // A repeated payment would have time to arrive here and change the stored ticket count.
    Wait(5);
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(kTicket))),
              ToText(3 - TicketCount()));
}

// The stand's time is paid as offline time by the result itself: no later write can lose it or pay it apart.
TEST_F(DefenceTest, TheResultsOwnWriteCarriesItsTimeAwayAndARefusedResultPaysNeither) {
    // Inventory columns are named by item number, so this name marks the write that carries the
    // kill reward.
    const std::string kills = Format("i_{0}", static_cast<int>(Level(1).reward_id_01));
    EnterFirstLevel();
    {
        // While this table counts as unread, the result is refused. The block ends the condition
        // before the second run, which must succeed.
        const UnreadTable unread(PlayerTable::user_defence);
        ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
        Kill(*rule().FirstTarget());
        Skip(ability().DefenceTime() + 1);
        // Waits for the main stage and not for a result page, because a refused result opens none.
        EXPECT_TRUE(WaitUntil([] { return IRule::Current() && !CurrentMode(); }));
        EXPECT_FALSE(Opened<DefenceResultPage>());
        EXPECT_EQ(SecondsAway(), 0) << "a refused result pays no time";
        EXPECT_EQ(user()[Level(1).reward_id_01], 0);
    }
    EnterFirstLevel();
    ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
    Kill(*rule().FirstTarget());
    // The result's write is stored but never answered, so a later write would go out in a request of its own.
    line().Inject(FaultTransport::Fault::drop_answer, 0, 1, "rows/write");
    // Remembers where the log of requests stands, so the search below skips whatever was sent
    // before the result.
    const std::size_t sent = requests.size();
    Skip(ability().DefenceTime() + 1);
    ASSERT_TRUE(AwaitResult());
    Wait(1);
    // Finds the first write after that mark that names the reward's column. The time must be in
    // this same body; finding it in a later request would not do.
    const auto paid = std::ranges::find_if(requests.begin() + static_cast<std::ptrdiff_t>(sent),
                                           requests.end(), [&kills](const protocol::Request& request) {
                                               return request.operation == "rows/write" &&
                                                      request.body.find(kills) != std::string::npos;
                                           });
    // Must stop the test on failure, since the next check dereferences the iterator.
    ASSERT_NE(paid, requests.end()) << "the result was never written";
    EXPECT_NE(paid->body.find("acc_offline_bonus_ticks"), std::string::npos)
        << "the goods went without the time";
    EXPECT_GE(SecondsAway(), ability().DefenceTime());
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks());
    EXPECT_EQ(Stored(PlayerTable::user_inventory, kills), ToText(user()[Level(1).reward_id_01]));
}

// Quitting a losing stand must not save its ticket for another try.
TEST_F(DefenceTest, AGameKilledMidRunCostsItsTicketAndGrantsNothing) {
    // The tickets have to be in the store and not only live, because the restart below loads the
    // player from there.
    SetStored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(kTicket)), "3");
    Restart();
    // The restart replaces the live player, so the progress that the constructor set is gone and
    // must be made again.
    OpenLevels();
    EnterFirstLevel();
    const ItemID reward = Level(1).reward_id_01;
    ASSERT_TRUE(WaitUntil([] { return !rule().targets.empty(); }));
    Kill(*rule().FirstTarget());
    Wait(3);
    // Taken during the run and after a kill; the value after the restart must match it, so the
    // kill has granted nothing.
    const std::string rewards =
        Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(reward)));
    Restart();
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(kTicket))),
              ToText(3 - TicketCount()));
    EXPECT_EQ(user()[kTicket], 3 - TicketCount()) << "the ticket was paid as the run started";
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(reward))), rewards);
    EXPECT_EQ(Stored(PlayerTable::user_defence, "st_1"), "null");
    EXPECT_FALSE(CurrentMode());
}

// The ticket is paid as the run starts; a level that then fails to load has given the player no run.
TEST_F(DefenceTest, ARunWhoseLevelFailsToStartGivesItsTicketBack) {
    // Points the defence scene at a rule that does not exist, so the start fails after the ticket
    // has been taken.
    Project::main().state_machine.Register(Project::SceneState::Defence,
                                           std::make_unique<ModeState>("NoDefenceRule"));
    user().Set(kTicket, 3);
    // Announces the error that the failed start reports, for as long as this object lives.
    const ExpectErrors errors("cannot be started");
    DefenceLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    Tap(page, "btn_start");
    Wait(3);
    ASSERT_TRUE(
        WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
    EXPECT_EQ(user()[kTicket], 3);
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", static_cast<int>(kTicket))), "3");
}

TEST_F(DefenceTest, LevelsThatCannotBePlayedAreRefusedBeforeTheTicketIsTaken) {
    user().Set(kTicket, 3);
    struct Case {
        const char* why;
        std::function<void()> spoil;
    };
    const int chapter = user().real_chapter();
    const Case cases[] = {
        {"a level whose unlock chapter is the furthest chapter is locked",
         [&] { Level(1).unlock_chapter = chapter; }},
        {"a level of a later world is locked",
         [&] { Level(1).unlock_world = CurrentUser::GetWorld(chapter) + 1; }},
        {"a level without waves would pay for empty waves", [] { Level(1).link_wave = 999; }},
    };
    for (const Case& c : cases) {
        // A copy and not a reference, so that the row can be put back before the next case spoils
        // another field.
        const SpecialStageDesign kept = Level(1);
        c.spoil();
        DefenceLevelSelectPage* page = OpenEntry();
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->buttons->btn_start->self->interactable()) << c.why;
        // Calls the handler directly, past the disabled button, to show that the handler refuses
        // the level by itself.
        page->controller().OnClickStart(*page);
        Wait(1);
        EXPECT_FALSE(CurrentMode()) << c.why;
        EXPECT_EQ(user()[kTicket], 3) << c.why;
        page->Close();
        Wait(1);
        Level(1) = kept;
    }
    // The furthest chapter must be greater than the unlock chapter: with 4 reached, a level set to
    // 4 stays locked and one set to 3 opens.
    Level(1).unlock_chapter = chapter - 1;
    DefenceLevelSelectPage* page = OpenEntry();
    EXPECT_TRUE(page->buttons->btn_start->self->interactable()) << "one chapter further it opens";
}

TEST_F(DefenceTest, AMissingMonsterLeavesItsWaveAndAnEmptyWavePaysNothing) {
    // The first level's waves lose one monster each; the second level's lose them all.
    for (const SpecialWaveDesign& row : ChartAssistant::main().special_wave) {
        // Must come before the next line, which overwrites the mon_time that is tested here.
        if (row.wave_group == Level(1).link_wave && row.mon_time >= 1) Bend(row).mon_name = "MON_gone";
        // Brings the whole wave almost at once, so the test need not wait for late arrivals.
        if (row.wave_group == Level(1).link_wave) Bend(row).mon_time = 0.1f;
    }
    EnterFirstLevel();
    // The picked rows still include the one whose monster is gone, hence one target fewer than
    // rows.
    const int full = static_cast<int>(PickWave(WaveRowsOf(Level(1))).size());
    ASSERT_TRUE(WaitUntil([&] { return defence().all_target_count == full - 1; }));
    ClearWave();
    EXPECT_EQ(defence().Selected().wave_reward_count, WaveReward(1));
    // More than the 1e300 hit points given on entering, so the hero falls and the run ends without
    // waiting for the clock.
    rule().rir->OnHit(1e301);
    AwaitResult();
    CloseResultAndReturn();

    for (const SpecialWaveDesign& row : ChartAssistant::main().special_wave) {
        if (row.wave_group == Level(1).link_wave) Bend(row).mon_name = "MON_gone";
    }
    user().Set(kTicket, 3);
    Tap(OpenEntry(), "btn_start");
    // EnterFirstLevel() cannot be used here: it waits for a target count above zero, which a wave
    // without monsters never reaches. The wave number shows that the run has begun.
    ASSERT_TRUE(WaitUntil([] {
        return dynamic_cast<DefenceRule*>(IRule::Current()) && defence().Selected().current_wave == 1;
    }));
    rule().rir->hp = 1e300;
    Wait(3);
    EXPECT_EQ(defence().Selected().current_wave, 1) << "an empty wave is not held";
    EXPECT_EQ(defence().Selected().wave_reward_count, 0);
}

TEST_F(DefenceTest, AutomaticClearsPayTheBestRunTimesTheCountWithoutTouchingTheBests) {
    DefenceLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    user().Set(kTicket, 10 * TicketCount());
    // The page was set up before the tickets were given, so it has to be set up again to judge its
    // buttons by the new count.
    page->controller().Setup(*page);
    EXPECT_FALSE(page->buttons->btn_auto_1->self->interactable()) << "never played";
    // A tap on a disabled button must cost nothing, as the next line checks.
    Tap(page, "btn_auto_1");
    EXPECT_EQ(user()[kTicket], 10 * TicketCount());

    // Far beyond what an int holds, and still exact.
    Level(1).reward_count_01 = 2'000'000'000;
    Record(1).set_best(2'000'000'000, 3);
    page->controller().Setup(*page);
    EXPECT_TRUE(page->buttons->btn_auto_10->self->interactable());
    const double before = user()[Level(1).reward_id_01];
    // Only the next write gets stored. The time away can then match its stored value only if it
    // went out together with the rewards.
    LoseTheWritesAfterTheNext();
    Tap(page, "btn_auto_10");
    DefenceResultPage* result = AwaitResult();
    ASSERT_TRUE(result);
    // The bracketed product is 4e19, beyond a signed 64-bit integer too, yet a double holds it
    // exactly. It is formed before the rate is applied.
    const double paid = ability().special_dungeon_01_gain_rate() * (2e9 * 2e9 * 10);
    EXPECT_EQ(user()[Level(1).reward_id_01], before + paid);
    EXPECT_EQ(Record(1).kill_reward_count, paid);
    // Ten clears of a best run with three waves make 30 wave rewards.
    EXPECT_EQ(Record(1).wave_reward_count, 30 * WaveReward(1));
    EXPECT_EQ(user()[kTicket], 0);
    EXPECT_EQ(Record(1).best_kill(), 2'000'000'000);
    EXPECT_EQ(SecondsAway(), 10 * ability().DefenceTime());
    EXPECT_EQ(StoredTimeAway(), user().acc_offline_bonus_ticks()) << "saved with the clears";
    EXPECT_FALSE(page->buttons->btn_auto_1->self->interactable()) << "no ticket is left";
    EXPECT_EQ(Stored(PlayerTable::user_defence, "st_1"), "null");
}

TEST_F(DefenceTest, ThePageOpensOnTheBestPayingLevelAndItsArrowsGoRound) {
    const int last = static_cast<int>(CurrentUser::main().defence_sessions.size()) - 1;
    // Levels 2 and 3 get equal kills, and below also equal pay for each, so the choice between
    // them rests on their order.
    Record(2).set_best(10, Record(2).best_wave());
    Record(3).set_best(10, Record(3).best_wave());
    Level(3).reward_count_01 = Level(2).reward_count_01;
    DefenceLevelSelectPage* page = OpenEntry();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->selector->index, 1) << "the earlier of two that pay alike";
    page->controller().OnClickArrow(*page, LevelSelector::Arrow::left);
    // From index 1 the first step left reaches 0 and this second one wraps round to the last
    // level.
    page->controller().OnClickArrow(*page, LevelSelector::Arrow::left);
    EXPECT_EQ(page->selector->index, last);
    // Indices count from 0 and ids from 1, hence the added one.
    EXPECT_EQ(DefenceLevelSelectController::Chosen(*page)->id, last + 1);
    page->controller().OnClickArrow(*page, LevelSelector::Arrow::right);
    EXPECT_EQ(page->selector->index, 0);
}

TEST(DefenceClock, WholeSecondsBecomeTicksExactly) {
    ScheduleClock clock("defence");
    // The product is 9,000,000,000,010,000,000 ticks. It still fits a signed 64-bit integer but
    // has more digits than a double can hold, so multiplying in floating point would miss it.
    clock.Set(900'000'000'001.0);
    EXPECT_EQ(clock.cooldown(), Ticks{900'000'000'001} * kTicksPerSecond);
    // Fractions of a second count too: at 10,000,000 ticks a second, 1.5 seconds are 15,000,000.
    clock.Set(1.5);
    EXPECT_EQ(clock.cooldown(), 15'000'000);
}

}  // namespace
}  // namespace ember
