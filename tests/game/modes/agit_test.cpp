/*
 * Plays the agit mode through its real pages: a test opens the entry page, taps start, fells
 * brothers or the hero, and follows the run through its result back to the main stage. It then
 * compares the player's items and stage records, in places the stored columns too, with the
 * charts. Figures come from the charts, not from constants, so the tests hold when the balance
 * changes. Steps take effect over several frames, so the helpers wait for a state before they go
 * on.
 */
#include "game/battle/effects/damage_score.h"
#include "game/data/ids/parts_id.h"
#include "game/items/mode_statistics.h"
#include "game/modes/agit/agit_pages.h"
#include "game/modes/agit/agit_records.h"
#include "game/modes/agit/agit_rule.h"
#include "game/modes/entry.h"
#include "game/server/back_end_assistant.h"
#include "game/server/row.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/test_rows.h"
#include "tests/support/expect_errors.h"

namespace ember {
namespace {

class AgitTest : public BattleTest {
protected:
    static constexpr ItemID kTicket = ItemID::agit_ticket;
    static constexpr ItemID kReward = ItemID::accessory_upgrade;

    static double TicketCount() { return AgitStatistic::setting().ticket_count; }
    static const AgitStageDesign& Stage(int id) { return ChartAssistant::main().agit_stage.At(id); }
    static double StageReward(int id) {
        const AgitStageDesign& stage = Stage(id);
        return stage.monster_01.reward_count + stage.monster_02.reward_count + stage.monster_03.reward_count;
    }
    // The cast throws when another rule is current, so this is for use during a run only, not
    // after the return.
    static BrotherAgitRule& agit() { return dynamic_cast<BrotherAgitRule&>(rule()); }

    BrotherAgitPage* OpenEntry() {
        OpenBrotherAgit();
        // The page exists before it has finished opening, so its state is awaited as well. After a
        // timeout the result may be null, which callers that tap have to check.
        EXPECT_TRUE(WaitUntil([] {
            return Opened<BrotherAgitPage>() && Opened<BrotherAgitPage>()->state() == Page::State::Opened;
        }));
        return Opened<BrotherAgitPage>();
    }

    // Enters the first stage and waits until the fight is under way.
    void EnterFirstStage() {
        // Sets the tickets rather than adding to them, so each entry starts from 3, also the
        // second one within a test.
        user().Set(kTicket, 3);
        BrotherAgitPage* page = OpenEntry();
        // A failed assertion leaves only this helper. The test that called it goes on.
        ASSERT_TRUE(page);
        Tap(page, "btn_start");
        ASSERT_TRUE(WaitUntil([] {
            return dynamic_cast<BrotherAgitRule*>(IRule::Current()) && rule().mode() == RuleMode::wait;
        }));
    }

    void KillBrother(int slot) {
        // Walks over a copy, as a kill may change the rule's own list of targets. The slot is the
        // uid of the brother and also the index of his flag, which is awaited because it need not
        // be set at once.
        for (const Lease<Monster>& target : std::vector(rule().targets)) {
            if (target && target->uid == slot) Kill(*target);
        }
        ASSERT_TRUE(WaitUntil([&] { return agit().kill.at(slot); }));
    }

    // Gives how the run ended.
    BrotherAgitRule::Outcome CloseResultAndReturn() {
        EXPECT_TRUE(WaitUntil([] { return Opened<BrotherAgitResultPage>() != nullptr; }));
        // Read before the page closes, since the return replaces the rule that holds it.
        const BrotherAgitRule::Outcome outcome = agit().log_result;
        if (BrotherAgitResultPage* page = Opened<BrotherAgitResultPage>()) page->Close();
        // There may be no rule for a while between two stages, hence the check of Current before
        // rule() is used.
        EXPECT_TRUE(
            WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
        return outcome;
    }
};

TEST_F(AgitTest, ThreeKillsPayTheStageOnceWithTheTicketAndRememberTheBrothers) {
    EnterFirstStage();
    EXPECT_EQ(rule().targets.size(), 3u);
    EXPECT_EQ(user()[kTicket], 3 - TicketCount()) << "the ticket is paid as the run starts";
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_4002"), ToText(3 - TicketCount()));
    for (int slot = 0; slot < 3; ++slot) KillBrother(slot);

    EXPECT_EQ(CloseResultAndReturn(), BrotherAgitRule::Outcome::all_killed);
    EXPECT_EQ(user()[kTicket], 3 - TicketCount());
    EXPECT_EQ(user()[kReward], StageReward(1));
    EXPECT_TRUE(user().agit_sessions.Find(1)->complete());
    EXPECT_EQ(Stored(PlayerTable::user_agit, "st_1"), "\"1,1,1\"");
    // Compared once more after the end, so a second payment at settlement would show up.
    EXPECT_EQ(Stored(PlayerTable::user_inventory, "i_4002"), ToText(3 - TicketCount()));
}

// A result that cannot be saved (here the gateway has not read the agit's table) must not stand in memory
// alone: nothing is recorded or paid, and no result page opens as if it had been.
TEST_F(AgitTest, ASettlementThatIsRefusedChangesNoRecord) {
    EnterFirstStage();
    KillBrother(0);
    // Removed only after the run has begun, so that the entry works and the settlement alone is
    // refused.
    BackEndAssistant::main().indates.erase(PlayerTable::user_agit);
    // One more than the health left is sure to fell the hero, which ends the run with one kill to
    // settle.
    rule().rir->OnHit(rule().rir->hp + 1);
    ASSERT_TRUE(
        WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
    EXPECT_FALSE(Opened<BrotherAgitResultPage>());
    EXPECT_FALSE(user().agit_sessions.Find(1)->kill()[0]);
    EXPECT_EQ(user()[kReward], 0);
}

TEST_F(AgitTest, TheTimeRunsOutAfterTwoKillsAndAnEarlierFlagStays) {
    // The page is opened once so that the stage has a record to set the earlier flag on.
    OpenEntry();
    CurrentUser::main().agit_sessions.Find(1)->set_kill({false, true, false});
    Opened<BrotherAgitPage>()->Close();
    EnterFirstStage();
    // With this much health the hero cannot fall first, so only the clock can end the run.
    rule().rir->hp = 1e300;
    KillBrother(0);
    KillBrother(2);
    Skip(AgitStatistic::setting().time + 1);

    EXPECT_EQ(CloseResultAndReturn(), BrotherAgitRule::Outcome::time_up);
    // The second brother's flag is from before and pays nothing now. The old 0,1,0 and the new
    // 1,0,1 are stored together as 1,1,1.
    EXPECT_EQ(user()[kReward], Stage(1).monster_01.reward_count + Stage(1).monster_03.reward_count);
    EXPECT_EQ(Stored(PlayerTable::user_agit, "st_1"), "\"1,1,1\"") << "flags are only ever set";
}

TEST_F(AgitTest, AFallenHeroEndsTheRunWithWhatItTookAndTheFallOfAnEarlierLifeDoesNot) {
    EnterFirstStage();
    KillBrother(0);
    rule().rir->OnHit(rule().rir->hp + 1);
    EXPECT_EQ(CloseResultAndReturn(), BrotherAgitRule::Outcome::hero_fell);
    EXPECT_EQ(user()[kReward], Stage(1).monster_01.reward_count);

    // The pooled hero that fell comes back for the next run, which must go on.
    EnterFirstStage();
    // Gives a fall left over from the first run time to show itself.
    Wait(1);
    EXPECT_EQ(rule().mode(), RuleMode::wait);
    EXPECT_FALSE(agit().hero_fell());
}

TEST_F(AgitTest, ABlowOnTheHeroShowsOneNumberAndKnocksItBackUnlessDodged) {
    EnterFirstStage();
    Rir& hero = *rule().rir;
    hero.hp = 1e300;
    for (const bool dodged : {true, false}) {
        // A number close behind the last one would take its place.
        Wait(0.5);
        // 10000 is certain and 0 is never, so chance plays no part.
        ability().knockback_dodge_rate = dodged ? 10000 : 0;
        // Cleared before each blow, so that a knock-back seen afterwards comes from this one.
        hero.knock_back = false;
        const std::size_t before = OnField<DamageScore>().size();
        hero.OnHit(7);
        EXPECT_EQ(OnField<DamageScore>().size(), before + 1) << dodged;
        EXPECT_NE(hero.knock_back, dodged);
    }
}

TEST_F(AgitTest, TheMechFightsCombinedThroughTheRunAndIsApartAgainBack) {
    for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
    ASSERT_TRUE(ability().zodo_unlock());
    // Starts apart, so that being combined during the fight can only come from entering the run.
    ability().is_zodo_combine = false;
    EnterFirstStage();
    EXPECT_TRUE(ability().is_zodo_combine);
    EXPECT_TRUE(rule().zodo) << "the mech has come";
    for (int slot = 0; slot < 3; ++slot) KillBrother(slot);
    CloseResultAndReturn();
    EXPECT_FALSE(ability().is_zodo_combine);
}

TEST_F(AgitTest, TheResultLeadsBackToTheBossOnlyWhenThePlayerLeftItThere) {
    for (const bool at_boss : {true, false}) {
        user().device.is_boss = at_boss;
        // The main stage is started again so that it is built with the flag just set.
        Project::RunMainStage();
        AwaitNextLevel();
        EnterFirstStage();
        for (int slot = 0; slot < 3; ++slot) KillBrother(slot);
        CloseResultAndReturn();
        EXPECT_EQ(rule().object().name, at_boss ? "BossRule" : "InfinityRule");
    }
}

TEST_F(AgitTest, AutomaticRunsNeedACompleteStageAndPayAtOnce) {
    BrotherAgitPage* page = OpenEntry();
    user().Set(kTicket, 10 * TicketCount());
    // The buttons are set up from the tickets and the record, so the page needs this after either
    // changes behind its back.
    page->controller().Setup(*page);
    EXPECT_FALSE(page->buttons->btn_auto_1->self->interactable()) << "no brother has fallen yet";
    Tap(page, "btn_auto_1");
    EXPECT_EQ(user()[kTicket], 10 * TicketCount());

    BrotherAgitController::Chosen(*page)->set_kill({true, true, true});
    page->controller().Setup(*page);
    // Ten runs cost exactly the tickets given, so none is left, and no fight is played for the
    // reward.
    Tap(page, "btn_auto_10");
    ASSERT_TRUE(WaitUntil([] { return Opened<BrotherAgitResultPage>() != nullptr; }));
    EXPECT_EQ(user()[kTicket], 0);
    EXPECT_EQ(user()[kReward], 10 * StageReward(1));
    EXPECT_FALSE(page->buttons->btn_start->self->interactable()) << "no ticket is left";
}

TEST_F(AgitTest, ThePageOpensOnTheLastStageWhereABrotherFellAndTheArrowsGoRound) {
    OpenEntry()->Close();
    auto& records = CurrentUser::main().agit_sessions;
    const int last = static_cast<int>(records.size()) - 1;
    // The cases set flags up to stage 3, so at least three stages are needed.
    ASSERT_GE(last, 2);
    struct Case {
        std::vector<std::pair<int, std::array<bool, 3>>> flags;
        int shown;
    };
    // The index shown is the stage id less one. In the last case stage 2 has no kill, yet stage 3
    // is chosen: the last flag decides, not the first gap.
    const Case cases[] = {
        {{}, 0},
        {{{1, {true, true, true}}, {2, {true, true, true}}, {3, {false, true, false}}}, 2},
        {{{1, {true, true, true}}, {3, {true, false, false}}}, 2},
    };
    for (const Case& c : cases) {
        for (AgitStatistic& record : records) record.set_kill({});
        for (const auto& [id, kill] : c.flags) records.Find(id)->set_kill(kill);
        BrotherAgitPage* page = OpenEntry();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->selector->index, c.shown);
        EXPECT_EQ(BrotherAgitController::Chosen(*page)->id, c.shown + 1);
        page->Close();
    }

    for (AgitStatistic& record : records) record.set_kill({});
    BrotherAgitPage* page = OpenEntry();
    // Left from index 0 goes to the last stage, and right from there comes back to 0.
    Tap(page, "btn_left");
    EXPECT_EQ(page->selector->index, last);
    EXPECT_FALSE(page->buttons->btn_start->self->interactable()) << "a locked stage can be seen, not played";
    Tap(page, "btn_right");
    EXPECT_EQ(page->selector->index, 0);
}

TEST_F(AgitTest, StoredFlagsAreReadByStageAndBadColumnsAreSkipped) {
    // Only the first column is whole. The second has one flag where three are due, 999 is no stage
    // of the chart, and x is no number.
    const Row row(TypedColumn::Members{{"st_1", TypedColumn("1,0,1")},
                                       {"st_2", TypedColumn("1")},
                                       {"st_999", TypedColumn("1,1,1")},
                                       {"st_x", TypedColumn("1,1,1")}});
    ReadAgitRecords(TestRows::Stored(row));
    auto& records = CurrentUser::main().agit_sessions;
    // The records follow the chart, so stages without a usable column exist too, with no flag set.
    EXPECT_EQ(records.size(), ChartAssistant::main().agit_stage.size());
    EXPECT_EQ(records.Find(1)->kill(), (std::array{true, false, true}));
    EXPECT_EQ(records.Find(2)->kill(), (std::array{false, false, false}));
    EXPECT_FALSE(records.Find(999));
}

}  // namespace
}  // namespace ember
