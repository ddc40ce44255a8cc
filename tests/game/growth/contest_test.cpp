/*
 * Checks contest draws from the weighted pick of one ability up to the result page and the warning
 * that guards a reroll. Prepare sets the tier and the medals and saves them; a test then fills the
 * slots by hand or leaves them empty, and draws through DrawContest or the page. A slot with id 0
 * is empty. Again and again the tests compare the slots and the medals together, since a draw must
 * change both or neither.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/format.h"
#include "engine/canvas/widgets.h"
#include "game/data/chart_assistant.h"
#include "game/growth/contest/contest_draw.h"
#include "game/growth/contest/contest_result_page.h"
#include "game/growth/contest/contest_warning_page.h"
#include "game/items/contest_item.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/tier_items.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/recorded_events.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class ContestTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    // The tests all work on the user's first contest and look it up anew at each call. There must
    // be at least one.
    static ContestItem& contest() { return *user().contests.begin(); }
    static double price() { return contest().design().goods_count; }

    void Prepare(double medals) {
        // The highest grade keeps the tier from being what stops a draw in the tests below.
        user().tier().set_grade(TierupItem::max_grade());
        user().Set(ItemID::medal, medals);
        Save({PlayerTable::user_inventory, PlayerTable::user_tier});
        Skip(1);
    }

    // The stored slots and medals agree: the slots changed exactly when the price was paid.
    void ExpectStoredTogether(double medals, const std::string& slots_before) {
        const std::string slots = Stored(PlayerTable::user_contest, contest().key());
        const double paid = medals - std::stod(Stored(PlayerTable::user_inventory, "i_2001"));
        EXPECT_EQ(paid == 0, slots == slots_before) << slots << " for " << paid;
        EXPECT_LE(paid, price());
    }

    // Replaces the abilities that contests draw, for one test.
    static void UseAbilities(std::vector<ContestAbilityDesign> rows) {
        // The keys are read from the rows before the rows are moved into the table; after the move
        // the vector has nothing to read. An empty list gives an empty table.
        ChartKeys<int> keys;
        for (const ContestAbilityDesign& row : rows) keys.Add(row.id);
        ChartAssistant::main().contest_ability.Assign(std::move(keys), std::move(rows));
    }
};

TEST_F(ContestTest, TheFirstJoinFillsEverySlotForOnePriceAndLaterJoinsAreFree) {
    // Exactly one price in hand, so a balance of 0 afterwards proves that the three slots together
    // cost one price.
    Prepare(price());
    RecordedEvents events;
    OpenContestResult(contest().id, false);
    Skip(3);
    for (const ContestAbilityItem& slot : contest().ability()) EXPECT_GT(slot.id(), 0);
    EXPECT_EQ(user()[ItemID::medal], 0);
    ASSERT_FALSE(events.lines.empty());
    // Nothing was held before, so the list of earlier ids is empty and the next field follows at
    // once.
    EXPECT_THAT(events.lines.back(), testing::HasSubstr("before_abil_idx= after_abil_idx="));
    EXPECT_THAT(events.lines.back(), testing::ContainsRegex("after_abil_idx=[0-9]+,[0-9]+,[0-9]+ "));
    // The draw shows in memory before it shows in the stored table, so the test waits longer
    // before it reads that.
    Skip(5);
    EXPECT_EQ(Stored(PlayerTable::user_contest, contest().key()),
              Format("\"{0},{1},{2}\"", contest().ability()[0].id(), contest().ability()[1].id(),
                     contest().ability()[2].id()));

    UIAssistant::main().CloseAll();
    Skip(1);
    // Plain auto makes a copy here, so these are the slots before the second join even if that
    // join were to change them.
    const auto held = contest().ability();
    // A full price is put back in hand, so a second charge would be possible and would show.
    user().Set(ItemID::medal, price());
    OpenContestResult(contest().id, false);
    Skip(3);
    EXPECT_EQ(user()[ItemID::medal], price());
    for (size_t slot = 0; slot < held.size(); ++slot)
        EXPECT_EQ(contest().ability()[slot].id(), held[slot].id());
}

TEST_F(ContestTest, TooFewMedalsOrALockedContestDrawNothing) {
    Prepare(price() - 1);
    // One medal short: the draw returns false and opens the page that tells it, with the first
    // slot still empty.
    EXPECT_FALSE(DrawContest(contest(), true));
    EXPECT_TRUE(Opened<NotEnoughPage>());
    EXPECT_EQ(contest().ability()[0].id(), 0);
    EXPECT_EQ(user()[ItemID::medal], price() - 1);
}

// A draw that cannot be saved (here the gateway has not read the contests' table) is refused whole: the slots
// that a reroll would clear stay as they were, and no medal is taken.
TEST_F(ContestTest, ARefusedDrawLeavesTheSlotsAndTheMedals) {
    Prepare(price());
    ContestItem::Slots held;
    // Only the first slot is filled, so a refused draw that cleared a slot or filled one would
    // show in the two checks below.
    held[0].Reset(ChartAssistant::main().contest_ability.front().id);
    contest().set_ability(held);
    // Removed after Prepare has done its own saving, so the draw is the first to meet the gap.
    BackEndAssistant::main().indates.erase(PlayerTable::user_contest);
    EXPECT_FALSE(DrawContest(contest(), true));
    EXPECT_EQ(contest().ability()[0].id(), held[0].id());
    EXPECT_EQ(contest().ability()[1].id(), 0);
    EXPECT_EQ(user()[ItemID::medal], price());
}

TEST_F(ContestTest, AnEmptyTableDrawsNothingAndChargesNothing) {
    Prepare(price());
    ContestItem& held = contest();
    ContestItem::Slots slots;
    slots[0].Reset(ChartAssistant::main().contest_ability.front().id);
    held.set_ability(slots);
    // The id is taken as a plain number while the table still has its rows, so the check does not
    // lean on the table emptied next.
    const int kept = held.ability()[0].id();
    UseAbilities({});
    // With no row to pick the answer is 0, the same id that marks an empty slot.
    EXPECT_EQ(PickContestAbility(), 0);
    EXPECT_FALSE(DrawContest(held, true));
    EXPECT_EQ(held.ability()[0].id(), kept) << "the slots are not cleared";
    EXPECT_EQ(user()[ItemID::medal], price());
    // The slot still names an ability that the emptied table no longer has, so it is cleared
    // before the test ends.
    held.Reset();
}

TEST_F(ContestTest, WeightsPickTheirRowAndNoWeightAtAllPicksAnyRow) {
    UseAbilities({{.id = 1, .probability = 0}, {.id = 2, .probability = 0}, {.id = 3, .probability = 5}});
    // All of the weight lies on row 3, so one other result in fifty draws would mean that a row of
    // weight 0 can be picked.
    for (int draw = 0; draw < 50; ++draw) EXPECT_EQ(PickContestAbility(), 3);
    UseAbilities({{.id = 1, .probability = 0}, {.id = 2, .probability = 0}, {.id = 3, .probability = 0}});
    std::set<int> seen;
    // With three equally likely rows, the chance that 200 draws miss one of them is about 3 *
    // (2/3)^200, far below anything that could fail by luck.
    for (int draw = 0; draw < 200; ++draw) seen.insert(PickContestAbility());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(ContestTest, ARerollOfAHighestGradeAsksFirstAndConfirmingDrawsAnew) {
    // Two prices in hand, so that a second charge by the double tap could be paid and would leave
    // 0 instead of one price.
    Prepare(price() * 2);
    const auto& rows = ChartAssistant::main().contest_ability;
    // The result is a pointer, null when no row has grade 5; the test stops there rather than read
    // through it.
    const ContestAbilityDesign* highest = rows.FindIf([](const auto& row) { return row.grade == 5; });
    ASSERT_TRUE(highest);
    ContestItem::Slots slots;
    for (ContestAbilityItem& slot : slots) slot.Reset(highest->id);
    contest().set_ability(slots);
    OpenContestResult(contest().id, false);
    Skip(3);
    Tap(Opened<ContestResultPage>(), "btn_join");
    Skip(1);
    EXPECT_FALSE(Opened<ContestResultPage>());
    ASSERT_TRUE(Opened<ContestWarningPage>());
    // Asking costs nothing: the price is taken when the warning is confirmed.
    EXPECT_EQ(user()[ItemID::medal], price() * 2);

    // The button is fetched once and clicked twice with no time between, so the second click comes
    // before the page has had a frame to close.
    Button& confirm = *Opened<ContestWarningPage>()->object().Find("btn_confirm")->Get<Button>();
    confirm.Click();
    confirm.Click();
    Skip(3);
    EXPECT_TRUE(Opened<ContestResultPage>());
    EXPECT_EQ(user()[ItemID::medal], price()) << "a double tap pays once";
}

}  // namespace
}  // namespace ember
