#include "game/core/true_time.h"
#include "game/items/weapon_item.h"
#include "game/ui/widgets/item_counter.h"
#include "tests/game/items/small_game.h"

namespace ember {
namespace {

using LivePlayer = SmallGame;

TEST_F(LivePlayer, AmountsNeverGoNegativeAndQueueOnlyChanges) {
    std::vector<double> changes;
    const Subscription counter =
        ItemCounter::refresh_inventory.Subscribe([&](ItemID, double change) { changes.push_back(change); });
    user.Set(ItemID::cash, user[ItemID::cash]);
    EXPECT_TRUE(user.inventory_param.empty());
    user.Add(ItemID::core, 5);
    user.Add(ItemID::core, -8);
    EXPECT_EQ(user.inventory_param, (TableParam{{"i_401", 0}}));
    EXPECT_EQ(changes, (std::vector<double>{5, -8}));
}

TEST_F(LivePlayer, AccountLevelIsDefinedForEveryExperience) {
    for (const auto& [exp, level] : {std::pair{-1.0, 1}, {9.5, 1}, {10.0, 2}, {25.0, 2}, {1e9, 3}}) {
        user.set_exp(exp);
        EXPECT_EQ(user.account_level(), level) << exp;
    }
    EXPECT_EQ(user.profile_param, (TableParam{{"exp", 30}}));
}

TEST_F(LivePlayer, AFinishedBonusLoopStaysUntilLocalMidnight) {
    const Ticks midnight = StartOfDay(TrueTime::NowLocal());
    const struct {
        int count;
        Ticks claimed;
        int loop;
        int in_month;
    } cases[] = {{0, 0, 0, 0},
                 {31, midnight, 1, 1},
                 {30, midnight, 0, 30},
                 {60, midnight, 1, 30},
                 {30, midnight - 1, 1, 0}};
    for (const auto& expected : cases) {
        user.set_daily_bonus_count(expected.count);
        user.set_last_daily_bonus_ticks(expected.claimed);
        EXPECT_EQ(user.daily_bonus_loop_count(), expected.loop) << expected.count;
        EXPECT_EQ(user.daily_bonus_count_in_month(), expected.in_month) << expected.count;
    }
}

TEST_F(LivePlayer, StagesFallIntoChaptersAndWorlds) {
    const std::array<int, 4> cases[] = {
        {1, 1, 1, 1}, {10, 1, 10, 1}, {11, 2, 1, 1}, {35, 3, 15, 2}, {36, 0, 0, 2}};
    for (const auto& [stage, chapter, number, world] : cases) {
        user.set_stage(stage);
        EXPECT_EQ(user.chapter(), chapter) << stage;
        EXPECT_EQ(user.stage_number(), number) << stage;
        EXPECT_EQ(user.world(), world) << stage;
    }
}

TEST_F(LivePlayer, TravelLeavesTheRealPositionAlone) {
    user.set_stage(22);
    user.set_round(4);
    user.isMoveChapter = true;
    user.set_stage(12);
    user.set_round(2);
    EXPECT_EQ(user.stage(), 12);
    user.set_stage(30);
    EXPECT_FALSE(user.isMoveChapter);
    EXPECT_EQ(user.fake_stage, 22);
    EXPECT_EQ(user.round(), 4);
    EXPECT_EQ(user.profile_param, (TableParam{{"stage", 22}}));

    user.isMoveChapter = true;
    user.fake_stage = 25;
    EXPECT_EQ(user.stage(), 22);
    EXPECT_FALSE(user.isMoveChapter);
}

TEST_F(LivePlayer, RecordsStayPutWhileOthersAreAdded) {
    const WeaponItem& first = user[9];
    user[3];
    std::vector<int> walked;
    for (const WeaponItem& weapon : user.weapon_inventory) {
        for (int id = 0; id < 100; ++id) user[weapon.id * 1000 + id];
        walked.push_back(weapon.id);
    }
    EXPECT_EQ(walked, (std::vector{9, 3}));
    EXPECT_EQ(&user[9], &first);
}

}  // namespace
}  // namespace ember
