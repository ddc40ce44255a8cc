/*
 * Checks, on a table of three rows written out in the test, which row a roll picks, and then how a
 * reward turns into a list of goods.
 */
#include "game/data/stage_drop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/game/support/test_charts.h"

namespace ember {
namespace {

TEST(StageDrop, RowsTakeTheirShareOfTheRollsAndTheRestDropNothing) {
    TestCharts charts;
    EXPECT_EQ(GetStageProbability(), nullptr);

    charts.Set("stage_prob", "prob_id,percent\n7,10\n0,5\n3,20");
    // In table order the rows own rolls 0 to 9, 10 to 14 and 15 to 34; the middle row has id 0, so
    // its rolls give null just as those from 35 up do.
    const std::pair<int, int> cases[] = {{0, 7}, {9, 7}, {10, 0}, {15, 3}, {34, 3}, {35, 0}, {99'999, 0}};
    for (const auto& [roll, id] : cases) {
        const StageProbabilityDesign* drop = StageDropOfRoll(roll);
        EXPECT_EQ(drop ? drop->id : 0, id) << roll;
        EXPECT_EQ(drop == nullptr, id == 0) << roll;
    }
}

TEST(StageDrop, AKillRewardListsItsGoodsGoldFirst) {
    // The exp must not be listed, as ElementsAre matches the whole list.
    const RewardDesign reward{.exp = 5, .game_money = 10, .cash = 2, .special_02 = 3};
    EXPECT_THAT(reward.GetReward(),
                testing::ElementsAre(testing::Pair(ItemID::game_money, 10), testing::Pair(ItemID::cash, 2),
                                     testing::Pair(ItemID::special_dungeon_02, 3)));
}

}  // namespace
}  // namespace ember
