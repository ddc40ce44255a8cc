/*
 * Checks the live player's state against a small set of game data: a change is applied, announced
 * to subscribers and queued for its own table, and the tests compare all three. Amounts,
 * experience and stages are held to their ranges on the way. Other tests pin values that are
 * derived on reading, such as chapter, bonus loop and account level. What is queued is the
 * resulting value and not the difference, so several changes to one column leave one entry.
 */
#include "game/core/true_time.h"
#include "game/data/ids/art_id.h"
#include "game/items/art_item.h"
#include "game/items/weapon_item.h"
#include "tests/game/items/small_game.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

using LivePlayer = SmallGame;

// Taking 8 after adding 5 leaves 0 in the queue, while listeners hear the -8 that was asked for. A
// listener that sums the changes can therefore end up below the real amount.
TEST_F(LivePlayer, AmountsNeverGoNegativeAndQueueOnlyChanges) {
    std::vector<double> changes;
    const Subscription counter = user.changed.Subscribe([&](const PlayerChange& change) {
        if (change.Is(PlayerTable::user_inventory, ItemID::core)) changes.push_back(change.change);
    });
    // Setting an amount to what it already is must not touch the queue, or every such call would
    // cause a save.
    user.Set(ItemID::cash, user[ItemID::cash]);
    EXPECT_TRUE(user.Pending(PlayerTable::user_inventory).empty());
    user.Add(ItemID::core, 5);
    user.Add(ItemID::core, -8);
    EXPECT_EQ(user.Pending(PlayerTable::user_inventory), (TableParam{{"i_401", 0}}));
    EXPECT_EQ(changes, (std::vector<double>{5, -8}));
}

TEST_F(LivePlayer, EveryRecordQueuesItsColumnInItsOwnTableAndAnnouncesItself) {
    user[1101].set_real_count(1);
    // Indexing is enough to create the record. It is done before the queues are emptied below, so
    // that the creation does not count among the changes under test.
    user[ArtID::art_08];
    for (const PlayerTable table : user.TouchedTables()) user.Unqueue(TestRows::Loading(), table);
    std::vector<std::pair<PlayerTable, int>> heard;
    const Subscription listening = user.changed.Subscribe(
        [&](const PlayerChange& change) { heard.emplace_back(change.table, change.id); });

    user[1101].set_level(4);
    user[ArtID::art_08].set_level(2);
    user.Add(ItemID::core, 3);
    user.set_ring_grade(2);
    user.set_first_failed_boss(true);

    // The tables come in their own fixed order and not in that of the changes: the profile was
    // changed last and stands first.
    EXPECT_EQ(user.TouchedTables(),
              (std::vector{PlayerTable::user_profile, PlayerTable::user_inventory, PlayerTable::user_weapon,
                           PlayerTable::user_accessory, PlayerTable::user_art}));
    EXPECT_EQ(user.Pending(PlayerTable::user_art), (TableParam{{"art_08", 2}}));
    EXPECT_EQ(user.Pending(PlayerTable::user_profile), (TableParam{{"first_failed_boss", true}}));
    // Announcements do follow the order of the changes. Weapon, art and item carry their id, so
    // art_08 is heard as 8; the ring grade and the profile flag have none and carry 0.
    EXPECT_EQ(heard, (std::vector<std::pair<PlayerTable, int>>{{PlayerTable::user_weapon, 1101},
                                                               {PlayerTable::user_art, 8},
                                                               {PlayerTable::user_inventory, 401},
                                                               {PlayerTable::user_accessory, 0},
                                                               {PlayerTable::user_profile, 0}}));
}

TEST_F(LivePlayer, AccountLevelIsDefinedForEveryExperience) {
    // Experience below zero still gives level 1, level 2 starts at exactly 10, and an enormous
    // amount stops at level 3, the last here.
    for (const auto& [exp, level] : {std::pair{-1.0, 1}, {9.5, 1}, {10.0, 2}, {25.0, 2}, {1e9, 3}}) {
        user.set_exp(exp);
        EXPECT_EQ(user.account_level(), level) << exp;
    }
    // The last value set was 1e9; what is stored and queued is the cap of 30.
    EXPECT_EQ(user.Pending(PlayerTable::user_profile), (TableParam{{"exp", 30}}));
}

// A loop has 30 days. On the day of the claim the 30th still reads as day 30 of loop 0; once that
// day is over, the same count reads as day 0 of loop 1. A claim at midnight itself belongs to the
// new day, one tick earlier to the old.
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
    // Stage, chapter, number within the chapter, world. Stage 35 is number 15 of a chapter that
    // starts at 21. Stage 36 lies past the last chapter and gives 0 for chapter and number, but
    // keeps world 2.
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
    user.device.is_move_chapter = true;
    user.set_stage(12);
    user.set_round(2);
    EXPECT_EQ(user.stage(), 12);
    // Stage 30 lies beyond the real stage, so travel ends and the player is back at 22, not at 30.
    // The queue shows that neither 12 nor 30 was ever to be saved.
    user.set_stage(30);
    EXPECT_FALSE(user.device.is_move_chapter);
    EXPECT_EQ(user.device.fake_stage, 22);
    EXPECT_EQ(user.round(), 4);
    EXPECT_EQ(user.Pending(PlayerTable::user_profile), (TableParam{{"stage", 22}}));

    user.device.is_move_chapter = true;
    user.device.fake_stage = 25;
    EXPECT_EQ(user.stage(), 22);
    EXPECT_FALSE(user.device.is_move_chapter);
}

// Callers hold references to records, and loops index new ones while walking. Both need records
// that keep their address when others are added.
TEST_F(LivePlayer, RecordsStayPutWhileOthersAreAdded) {
    const WeaponItem& first = user[9];
    user[3];
    std::vector<int> walked;
    for (const WeaponItem& weapon : user.weapon_inventory) {
        // Adds 9000 to 9099 and then 3000 to 3099 during the walk. The walk must neither break nor
        // visit them, and it goes in order of insertion, 9 before 3.
        for (int id = 0; id < 100; ++id) user[weapon.id * 1000 + id];
        walked.push_back(weapon.id);
    }
    EXPECT_EQ(walked, (std::vector{9, 3}));
    EXPECT_EQ(&user[9], &first);
}

}  // namespace
}  // namespace ember
