/*
 * Plays the damage dungeon from its entry page to its result and follows one number on its way.
 * Blows add to the rule's accumulate_damage; when the time is up a higher sum becomes the player's
 * best, which is stored with the player's rows and sent to the ranking. Milestones are paid
 * against that best. Several tests make single named operations fail, to tell what the device
 * keeps from what the service has received, and later openings of the entry page send what is
 * still owed.
 */
#include "base/format.h"
#include "base/ticks.h"
#include "game/data/ids/parts_id.h"
#include "game/items/mode_statistics.h"
#include "game/modes/damage_dungeon/damage_pages.h"
#include "game/modes/damage_dungeon/damage_records.h"
#include "game/modes/damage_dungeon/damage_rule.h"
#include "game/modes/entry.h"
#include "game/server/back_end_assistant.h"
#include "game/server/row.h"
#include "game/social/entry.h"
#include "game/social/rankings/ranking_controller.h"
#include "game/ui/message/message_page.h"
#include "tests/game/battle/battle_test.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

using Fault = FaultTransport::Fault;

class DamageDungeonTest : public BattleTest {
protected:
    // Throws when another rule is current, so it is for use from EnterRun until the result has
    // been closed.
    static DamageDungeonRule& dungeon() { return dynamic_cast<DamageDungeonRule&>(rule()); }
    static double Best() { return user().damage_ranking().score; }
    static void SetBest(double best) { user().set_best_damage(best); }
    static int RunLength() { return ChartAssistant::main().damage_dungeon.At(1).time; }
    static const DamageDungeonRewardDesign& Milestone(int id) {
        return ChartAssistant::main().damage_dungeon_reward.At(id);
    }

    // The best in the player's ranking row, as the service holds it; -1 when there is none.
    double StoredBest() const {
        // An empty answer becomes -1, which no real score can be mistaken for. Any other text must
        // be a number, since stod throws otherwise.
        const std::string stored = Stored(PlayerTable::user_ranking, "damage");
        return stored.empty() ? -1 : std::stod(stored);
    }

    DamageDungeonPage* OpenEntry() {
        OpenDamageDungeon();
        // Waits for the Opened state, so that a tap reaches a page that is ready. After a failed
        // wait the returned page can be null.
        EXPECT_TRUE(WaitUntil([] {
            return Opened<DamageDungeonPage>() && Opened<DamageDungeonPage>()->state() == Page::State::Opened;
        }));
        return Opened<DamageDungeonPage>();
    }

    // Waits until the opening has given up, with a message and no page.
    void ExpectRefused() {
        ASSERT_TRUE(WaitUntil([] { return Opened<MessagePage>() != nullptr; }));
        // The message alone does not prove a refusal: the page might still follow it, so it gets a
        // second to appear.
        Wait(1);
        EXPECT_FALSE(Opened<DamageDungeonPage>());
        // Must be closed here, or the next refusal would find this old message and pass at once.
        Opened<MessagePage>()->Close();
        Wait(1);
    }

    void EnterRun() {
        DamageDungeonPage* page = OpenEntry();
        ASSERT_TRUE(page);
        Tap(page, "btn_start");
        ASSERT_TRUE(WaitUntil([] {
            return dynamic_cast<DamageDungeonRule*>(IRule::Current()) && rule().mode() == RuleMode::wait;
        }));
    }

    // Lands blows on the sandbag and gives the damage they added.
    static double Strike(std::initializer_list<AttackType> blows) {
        // Without a sandbag the answer is -1, which no sum of blows gives. No time passes between
        // the two readings of the damage, so the hero's own swings cannot mix in.
        Monster* sandbag = rule().FirstTarget();
        if (!sandbag) return -1;
        const double before = dungeon().accumulate_damage;
        for (const AttackType blow : blows) {
            sandbag->OnHit(
                blow, blow == AttackType::zodo_attack ? AttackSubjectType::zodo : AttackSubjectType::rir);
        }
        return dungeon().accumulate_damage - before;
    }

    // Lets the time run out and gives the run's damage once the result is up.
    double FinishRun() {
        // The hero goes on striking until the end, so the sum is read only once the result is up;
        // an earlier reading could fall short of the best.
        Skip(RunLength() + 1);
        EXPECT_TRUE(WaitUntil([] { return Opened<DamageDungeonResultPage>() != nullptr; }));
        return dungeon().accumulate_damage;
    }

    void CloseResultAndReturn() {
        if (DamageDungeonResultPage* page = Opened<DamageDungeonResultPage>()) page->Close();
        EXPECT_TRUE(
            WaitUntil([] { return IRule::Current() && !CurrentMode() && rule().mode() == RuleMode::wait; }));
    }
};

TEST_F(DamageDungeonTest, EveryBlowCountsOnASandbagThatNeverFallsAndABetterSumBecomesTheBest) {
    const double tickets = user()[ItemID::special_dungeon_ticket];
    EnterRun();
    ASSERT_EQ(rule().targets.size(), 1u);
    // One plain, one critical and one mech blow must add exactly their three powers, with nothing
    // lost or capped.
    EXPECT_EQ(Strike({AttackType::attack, AttackType::critical, AttackType::zodo_attack}),
              ability().AttackPower() + ability().CriticalDamage() + ability().RirZDamage());
    Wait(2);
    EXPECT_TRUE(IsAlive(rule().FirstTarget())) << "the sandbag never falls";
    EXPECT_GT(dungeon().accumulate_damage, 0) << "the hero strikes by itself";

    const double damage = FinishRun();
    EXPECT_EQ(Best(), damage);
    EXPECT_TRUE(dungeon().new_best);
    EXPECT_DOUBLE_EQ(StoredBest(), damage);
    EXPECT_EQ(user()[ItemID::special_dungeon_ticket], tickets) << "the run is free";
    CloseResultAndReturn();
    // The page is opened again because the rank is fetched on opening.
    EXPECT_EQ(OpenEntry()->txt_ranking->text(), "1") << "the best reached the ranking";
}

TEST_F(DamageDungeonTest, TheMechStrikesAlongWithTheHerosSwings) {
    // Owning every part is what unlocks the mech, as the next line confirms.
    for (const auto& [id, name] : EnumNames(PartsID{})) user().Set(id, true);
    ASSERT_TRUE(ability().zodo_unlock());
    EnterRun();
    // The mech must be there and done with its entrance before its blows can be counted.
    ASSERT_TRUE(WaitUntil([] { return rule().zodo && !rule().zodo->animator->IsPlaying("appear"); }));
    ability().parameter_rir_z_increase_attack_rate = kCertain;
    EXPECT_GE(MechBlowsWithin(10), 3);
    // The order of these two lines matters. With the increase at 0 the getter gives the bare
    // probability, and setting the increase to minus that brings the sum to zero: a bare 30 gets
    // -30. Read with the certain increase still in place, it would give the wrong amount to take
    // off.
    ability().parameter_rir_z_increase_attack_rate = 0;
    ability().parameter_rir_z_increase_attack_rate = -ability().RirZAttackProbability();
    // Lets blows already under way land before the count begins.
    Wait(2);
    EXPECT_EQ(MechBlowsWithin(5), 0) << "a failed roll lets the swing go by";
}

TEST_F(DamageDungeonTest, ARunThatDoesNotBeatTheBestSendsNothing) {
    // A best that no run can reach.
    SetBest(1e300);
    EnterRun();
    // Taken after the run has begun, because opening the entry page sends the best to the ranking
    // by itself.
    const std::string stored = Stored(PlayerTable::user_ranking, "damage");
    FinishRun();
    EXPECT_EQ(Best(), 1e300);
    EXPECT_FALSE(dungeon().new_best);
    // Gives a write sent without cause time to arrive before the column is compared.
    Wait(1);
    EXPECT_EQ(Stored(PlayerTable::user_ranking, "damage"), stored);
}

TEST_F(DamageDungeonTest, AKilledRunKeepsNothing) {
    EnterRun();
    Strike({AttackType::attack});
    // The run is cut off before its time is up, and damage becomes a best only at the end of a
    // run.
    Restart();
    EXPECT_EQ(Best(), 0);
}

// The ranking's answer is lost, or the ranking fails: the result still opens, the device keeps the best with
// the player's rows, and the next opening of the entry page sends it, also after a restart.
TEST_F(DamageDungeonTest, AnUnsentBestStillShowsItsResultAndIsSentAgainLater) {
    for (const Fault fault : {Fault::drop_request, Fault::error}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // The second round follows on the same player; without this its damage might not beat the
        // first round's best, and nothing would be left to send.
        SetBest(0);
        EnterRun();
        // Only the sending of the score fails. Row writes still pass, and that is how the best
        // survives the restart below.
        line().Inject(fault, 0, FaultTransport::kAll, "ranking/score");
        const double damage = FinishRun();
        EXPECT_EQ(Best(), damage);
        CloseResultAndReturn();
        line().Inject(Fault::none);
        EXPECT_TRUE(WaitUntil([&] { return StoredBest() == damage; }));

        Restart();
        EXPECT_EQ(Best(), damage) << "read back at the next start";
        EXPECT_EQ(OpenEntry()->txt_ranking->text(), "1") << "sent again by the entry";
        EXPECT_EQ(Best(), damage);
        Opened<DamageDungeonPage>()->Close();
        Wait(1);
    }
}

TEST_F(DamageDungeonTest, ARunThatMeetsARankingResetStillShowsItsResultAndTheBestIsSentAfterIt) {
    EnterRun();
    // The reset lasts two minutes from here. The run ends inside it, so the score is refused, yet
    // the best must stand on the device.
    Operator().ResetRanking("damage", kTicksPerMinute * 2);
    const double damage = FinishRun();
    EXPECT_TRUE(BackEndAssistant::main().reset_ranking_time);
    EXPECT_EQ(Best(), damage);
    CloseResultAndReturn();

    OpenDamageDungeon();
    ExpectRefused();
    // Three minutes are surely beyond the two of the reset, so this opening sends the kept best
    // and gets its rank.
    Skip(3 * 60);
    EXPECT_EQ(OpenEntry()->txt_ranking->text(), "1");
    EXPECT_EQ(Best(), damage);
}

TEST_F(DamageDungeonTest, AFailedRankingCallEndsTheOpeningWithAMessageAndTheNextPressTriesAgain) {
    // Opening the page needs both calls, sending the best and reading the own rank, so each is
    // made to fail alone.
    for (const char* operation : {"ranking/score", "ranking/own"}) {
        SCOPED_TRACE(operation);
        line().Inject(Fault::error, 0, FaultTransport::kAll, operation);
        OpenDamageDungeon();
        ExpectRefused();
        line().Inject(Fault::none);
        ASSERT_TRUE(OpenEntry());
        Opened<DamageDungeonPage>()->Close();
        Wait(1);
    }
}

TEST_F(DamageDungeonTest, AMilestonePaysOnceWhenTheBestReachesItAndItsMarkIsResentUntilStored) {
    DamageDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    // A copy: a restart loads the tables afresh.
    const DamageDungeonRewardDesign first = Milestone(1);
    const auto item = static_cast<ItemID>(first.reward_id);
    const double held = user()[item];
    // Exactly the milestone's damage: reaching it is enough, beating it is not needed. The second
    // milestone is still out of reach.
    SetBest(first.damage);
    EXPECT_FALSE(ClaimMilestone(2)) << "not reached";

    // Row writes are lost from here, so the item and the mark exist on the device alone, and a
    // second claim must be refused by that local mark.
    line().Inject(Fault::drop_request, 0, FaultTransport::kAll, "rows/write");
    page->controller().OnRewardClicked(*page, 1);
    EXPECT_EQ(user()[item], held + first.reward_count);
    EXPECT_TRUE(user().damage_dungeon_items.Find(1)->rewarded());
    EXPECT_FALSE(ClaimMilestone(1)) << "a milestone pays once";
    EXPECT_EQ(user()[item], held + first.reward_count);
    // The wait under the fault lets attempts to write fail, so the mark seen later must come from
    // a repeated one.
    Wait(3);
    line().Inject(Fault::none);
    ASSERT_TRUE(WaitUntil([this] { return Stored(PlayerTable::user_damagedungeon, "d_1") == "1"; }));
    EXPECT_EQ(Stored(PlayerTable::user_damagedungeon, "d_1"), "1");
    EXPECT_EQ(Stored(PlayerTable::user_inventory, Format("i_{0}", first.reward_id)),
              ToText(held + first.reward_count));

    Restart();
    // The best is set again after the restart, so the stored mark is the only thing that can
    // refuse the second claim.
    SetBest(first.damage);
    OpenEntry();
    EXPECT_TRUE(user().damage_dungeon_items.Find(1)->rewarded());
    EXPECT_FALSE(ClaimMilestone(1));
}

TEST_F(DamageDungeonTest, TheRankingButtonOpensTheDamageRankingOverTheEntryPage) {
    // Starts from another category, so that finding damage afterwards proves the button chose it.
    RankingController::main().category = RankingCategory::power;
    DamageDungeonPage* page = OpenEntry();
    ASSERT_TRUE(page);
    Tap(page, "btn_ranking");
    ASSERT_TRUE(WaitUntil([] { return PageNamed("RankingPage")->IsOpen(); }));
    EXPECT_EQ(RankingController::main().category, RankingCategory::damage);
    PageNamed("RankingPage")->Close();
    ASSERT_TRUE(WaitUntil([] { return !PageNamed("RankingPage")->IsOpen(); }));
    EXPECT_TRUE(Opened<DamageDungeonPage>()) << "the entry page stays under the ranking";
}

TEST_F(DamageDungeonTest, StoredMilestonesAreReadByIdAndBadColumnsAreSkipped) {
    // One column of each kind: a paid mark, an unpaid one, a value that is no number, an id the
    // reward table lacks and a name whose ending is no id.
    const Row row(TypedColumn::Members{{"d_1", TypedColumn(1)},
                                       {"d_2", TypedColumn(0)},
                                       {"d_3", TypedColumn("junk")},
                                       {"d_999", TypedColumn(1)},
                                       {"d_x", TypedColumn(1)}});
    ReadDamageRecords(TestRows::Stored(row));
    auto& records = user().damage_dungeon_items;
    // One record for each row of the reward table and no more: 999 and x add none, and the junk
    // value leaves milestone 3 unpaid without stopping the rest.
    EXPECT_EQ(records.size(), ChartAssistant::main().damage_dungeon_reward.size());
    EXPECT_TRUE(records.Find(1)->rewarded());
    EXPECT_FALSE(records.Find(2)->rewarded());
    EXPECT_FALSE(records.Find(3)->rewarded());
    EXPECT_FALSE(records.Find(999));
}

}  // namespace
}  // namespace ember
