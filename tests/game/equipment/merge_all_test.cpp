/*
 * Checks merging everything of one kind in a single pass: which copies are taken, what is granted,
 * how the results are grouped and what the pop-up shows. The tests set copies on pieces of gear,
 * call MergeAll with a kind and a number of grades or tap the pop-up's button, and read the copies
 * back. A pass takes from the copies held at its start and grants afterwards, so the order of
 * taking and granting runs through the expected numbers. One copy of a piece is kept back from
 * merging.
 */
#include "game/equipment/merge_all/merge_all.h"

#include <limits>

#include "game/data/chart_assistant.h"
#include "game/equipment/merge_all/decompose_descript_page.h"
#include "game/equipment/merge_all/merge_result_page.h"
#include "game/equipment/merging.h"
#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "tests/game/support/test_charts.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class MergeAllTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
    static int Copies(const Gear& gear) { return gear.item().real_count(); }
    static void Hold(const Gear& gear, int copies) { gear.item().set_real_count(copies); }

    // The ring names follow the merge chain: the first merges into the second, and the fourth into
    // the first ring of the next grade. The first test asserts both links before it relies on
    // them.
    const Gear ring_1{GearSlot::ring, 3001001};
    const Gear ring_2{GearSlot::ring, 3001002};
    const Gear ring_4{GearSlot::ring, 3001004};
    const Gear ring_next_grade{GearSlot::ring, 3002001};
    const Gear pendant{GearSlot::pendant, 4001001};
};

TEST_F(MergeAllTest, OnePassTakesEveryGradeBeforeGrantingAndWhatItMakesWaitsForTheNext) {
    const int batch = ring_1.mix_count();
    ASSERT_GT(batch, 1);
    ASSERT_EQ(MergeTarget(ring_1)->id, ring_2.id);
    ASSERT_EQ(MergeTarget(ring_4)->id, ring_next_grade.id);
    // Two batches, the copy that is kept and one odd copy. With a batch of 5 that is 12 copies: 10
    // are taken for two merges and 2 stay.
    Hold(ring_1, 1 + 2 * batch + 1);
    Hold(ring_2, batch);  // one spare copy short of a merge
    Hold(ring_4, 1 + batch);
    // One copy more would make it mergeable in the next grade's turn.
    Hold(ring_next_grade, batch);
    Hold(pendant, 1 + 3 * batch);
    // The count for a grade adds up its pieces: two merges from the first ring and one from the
    // fourth make 3. The next grade holds just a batch, without the extra copy, and counts 0.
    EXPECT_EQ(MergeAllCounts(MergeKind::rings, 3), (std::vector{3, 0, 0}));

    const std::vector<MergeResult> results = MergeAll(MergeKind::rings, 10);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].into.id, ring_2.id);
    EXPECT_EQ(results[0].copies, 2);
    ASSERT_EQ(results[0].from.size(), 1u);
    EXPECT_EQ(results[0].from[0].gear.id, ring_1.id);
    EXPECT_EQ(results[0].from[0].taken, 2 * batch);
    EXPECT_EQ(results[1].into.id, ring_next_grade.id);
    EXPECT_EQ(results[1].copies, 1);
    ASSERT_EQ(results[1].from.size(), 1u);
    EXPECT_EQ(results[1].from[0].gear.id, ring_4.id);
    EXPECT_EQ(results[1].from[0].taken, batch);
    EXPECT_EQ(Copies(ring_1), 2) << "the held copy and the odd one stay";
    EXPECT_EQ(Copies(ring_2), batch + 2) << "made in this pass, so merged only in the next";
    EXPECT_EQ(Copies(ring_4), 1);
    EXPECT_EQ(Copies(ring_next_grade), batch + 1) << "granted after every grade has been merged";
    EXPECT_EQ(Copies(pendant), 1 + 3 * batch) << "rings only";
    // The two copies just granted lift the second ring to batch + 2, enough for one merge in a
    // following pass.
    EXPECT_EQ(MergeAllCounts(MergeKind::rings, 1), (std::vector{1}));

    Skip(1);
    Restart();
    EXPECT_EQ(Copies(ring_1), 2);
    EXPECT_EQ(Copies(ring_2), batch + 2);
    EXPECT_EQ(Copies(ring_next_grade), batch + 1);
}

TEST_F(MergeAllTest, WeaponsOfBothHandsMergeTogetherAndTheirResultsComeByGradeThenHand) {
    // The last main weapon of grade 1 makes one of grade 2; the first sub weapon one of grade 1.
    const Gear main_last{GearSlot::left_weapon, 1104};
    const Gear sub_first{GearSlot::right_weapon, 2101};
    const Gear beyond{GearSlot::left_weapon, 1111};
    ASSERT_EQ(MergeTarget(main_last)->id, beyond.id);
    Hold(main_last, 1 + main_last.mix_count());
    Hold(sub_first, 1 + 2 * sub_first.mix_count());
    EXPECT_TRUE(CanMergeAll(MergeKind::weapons));
    EXPECT_FALSE(CanMergeAll(MergeKind::rings));

    const std::vector<MergeResult> results = MergeAll(MergeKind::weapons, 10);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].into.id, 2102) << "grade 1 first, though it was made second";
    EXPECT_EQ(results[0].copies, 2);
    EXPECT_EQ(results[1].into.id, beyond.id);
    EXPECT_TRUE(beyond.item().retention());
    // The copies just made are too few to start another merge.
    EXPECT_FALSE(CanMergeAll(MergeKind::weapons));
}

TEST_F(MergeAllTest, TwoPiecesThatMakeTheSameOneShareItsLine) {
    auto& chart = ChartAssistant::main().weapon;
    // Points 1101 at the same target as 1103, so that two sources meet in one result line. Each
    // brings one merge, which makes the 2 copies.
    EditRows(chart, [](WeaponDesign& row) {
        if (row.id == 1101) row.decomposition_reward_id = 1104;
        return true;
    });
    for (const int id : {1101, 1103})
        Hold({GearSlot::left_weapon, id}, 1 + Gear{GearSlot::left_weapon, id}.mix_count());

    const std::vector<MergeResult> results = MergeAll(MergeKind::weapons, 10);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].into.id, 1104);
    EXPECT_EQ(results[0].copies, 2);
    ASSERT_EQ(results[0].from.size(), 2u) << "both sources, in the order they were merged";
    EXPECT_EQ(results[0].from[0].gear.id, 1101);
    EXPECT_EQ(results[0].from[0].taken, (Gear{GearSlot::left_weapon, 1101}.mix_count()));
    EXPECT_EQ(results[0].from[1].gear.id, 1103);
}

TEST_F(MergeAllTest, GradesBeyondThePopUpsRowsAreLeftAlone) {
    const Gear high{GearSlot::pendant, 4003001};
    // There are copies enough for a merge, so the empty result comes from the limit of two grades.
    Hold(high, 1 + high.mix_count());
    EXPECT_TRUE(MergeAll(MergeKind::pendants, 2).empty());
    EXPECT_EQ(Copies(high), 1 + high.mix_count());
}

TEST_F(MergeAllTest, GrantedCopiesSaturate) {
    // Five copies do not fit above max - 1, so the count stops at the maximum instead of
    // overflowing, and the return value false reports that not all were added.
    Hold(ring_2, std::numeric_limits<int>::max() - 1);
    EXPECT_FALSE(AddMergedCopies(ring_2, 5));
    EXPECT_EQ(Copies(ring_2), std::numeric_limits<int>::max());
    EXPECT_TRUE(AddMergedCopies(ring_next_grade, 1));
}

TEST_F(MergeAllTest, ThePopUpCountsEachGradeMergesOnceHoweverOftenTappedAndShowsTheResults) {
    Hold(ring_1, 1 + 3 * ring_1.mix_count());
    DecomposeDescriptPage* page = DecomposeDescriptPage::OpenFor(MergeKind::rings).get();
    ASSERT_TRUE(page);
    Skip(1);
    EXPECT_EQ(page->object().Find("grades")->children()[0]->Find("txt_count")->Get<Text>()->text(), "3");
    // The second tap follows with no time between. The merge must still happen once and open a
    // single way through to the results.
    Tap(page, "btn_decompose");
    Tap(page, "btn_decompose");
    Skip(2);
    EXPECT_FALSE(Opened<DecomposeDescriptPage>());
    EXPECT_EQ(Copies(ring_2), 3) << "granted before the results show";
    MergeResultPage* results = Opened<MergeResultPage>();
    ASSERT_TRUE(results);
    // The result lines come in over time, and the wait is long enough for the close button to
    // appear.
    Skip(30);
    // One line: the copies taken of the first ring, an arrow, and the copies made of the second.
    const std::vector<RewardItemCell*> cells = results->object().GetAllInChildren<RewardItemCell>();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->item().id, ring_1.id);
    // The source cell shows the copies taken, not the merges: with a batch of 5, three merges read
    // "x15". The kept copy is left out.
    EXPECT_EQ(cells[0]->txt_count->text(), Format("x{0}", 3 * ring_1.mix_count()));
    EXPECT_EQ(cells[1]->item().id, ring_2.id);
    EXPECT_EQ(cells[1]->item().type, RewardType::ring);
    EXPECT_EQ(cells[1]->txt_count->text(), "x3");
    EXPECT_TRUE(results->btn_close->object().active_self()) << "closable once every line is in";

    Restart();
    EXPECT_EQ(Copies(ring_1), 1);
    EXPECT_EQ(Copies(ring_2), 3);
}

}  // namespace
}  // namespace ember
