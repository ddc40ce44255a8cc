/*
 * Checks how spare copies of equipment are merged, using the player's own records and the charts.
 * Each test writes a copy count into a record, then compares what the merge functions report with
 * the counts left behind. The first test also restarts the game to read the result back from the
 * save, and the second covers a piece that has no further target.
 */
#include "game/equipment/merging.h"

#include "game/data/chart_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_player.h"

namespace ember {
namespace {

class MergingTest : public PlayerTest {
protected:
    static CurrentUser& user() { return CurrentUser::main(); }
};

TEST_F(MergingTest, SpareCopiesBecomeTheNextPieceAndTheHeldCopyStays) {
    const Gear sword{GearSlot::left_weapon, 1101};
    const std::optional<Gear> next = MergeTarget(sword);
    ASSERT_TRUE(next);
    const int batch = sword.mix_count();
    ASSERT_GT(batch, 0);
    // One copy is held back, two batches are spare and one copy is left over. With a batch of 3
    // the count is 8: two merges use 6 and leave the 2 expected below.
    user()[1101].set_real_count(1 + 2 * batch + 1);
    EXPECT_EQ(MergesAvailable(sword), 2);

    const std::optional<Merged> merged = MergeCopies(sword, 5);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->copies, 2) << "no more than the spare copies allow";
    EXPECT_TRUE(merged->was_new);
    EXPECT_EQ(merged->into.id, next->id);
    EXPECT_EQ(user()[1101].real_count(), 2);
    EXPECT_FALSE(MergeCopies(sword, 1)) << "one spare copy is not a batch";

    // The merge saved itself.
    Skip(1);
    Restart();
    EXPECT_EQ(user()[1101].real_count(), 2);
    EXPECT_EQ(user()[next->id].real_count(), 2);
}

TEST_F(MergingTest, APieceThatMergesIntoNothingOffersNoMergeAndAskingMakesNoRecord) {
    const AccessoryDesign* last = ChartAssistant::main().accessory.FindIf(
        [](const AccessoryDesign& row) { return row.synthesis_reward_id <= 0; });
    ASSERT_NE(last, nullptr) << "the top ring or pendant merges into nothing";
    const Gear top{last->type == AccessoryType::ring ? GearSlot::ring : GearSlot::pendant, last->id};
    // Three batches are spare, so a shortage of copies cannot be the reason for the refusals
    // below.
    user().GetAccessory(last->id).set_real_count(1 + 3 * top.mix_count());
    EXPECT_FALSE(MergeTarget(top));
    EXPECT_EQ(MergesAvailable(top), 0);
    EXPECT_FALSE(MergeCopies(top, 1));
    EXPECT_EQ(user().GetAccessory(last->id).real_count(), 1 + 3 * top.mix_count());

    // Taken before the question, so that a record added by the lookup would show as a difference.
    const size_t records = user().accessory_inventory.size();
    ASSERT_TRUE(MergeTarget({GearSlot::ring, 3001001}));
    EXPECT_EQ(user().accessory_inventory.size(), records) << "asking for the target creates no record of it";
}

}  // namespace
}  // namespace ember
