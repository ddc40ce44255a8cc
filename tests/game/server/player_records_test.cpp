/*
 * Follows a change to the player from a queued column to a saved row and back into memory at the
 * next sign-in. Setters on CurrentUser and its records put a column into the Pending list of its
 * table and announce a PlayerChange; Save takes the lists of the tables it is given, and Play
 * reads the rows again. Assertions at compile time guard the ways round the queue. The daily play
 * time is an exception, as it runs on unqueued until the periodic save picks it up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/data/ids/art_id.h"
#include "game/data/ids/costume_id.h"
#include "game/data/ids/parts_id.h"
#include "game/data/ids/pass_type.h"
#include "game/data/ids/quest_id.h"
#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/challenge_pass_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/mode_statistics.h"
#include "game/items/newbie_item.h"
#include "game/items/pass_item.h"
#include "game/items/quest_item.h"
#include "game/items/shop_item.h"
#include "game/items/tier_items.h"
#include "game/items/workout_item.h"
#include "game/items/youtube_item.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/server/save.h"
#include "game/server/stored_row.h"
#include "rules/rankings.h"
#include "tests/game/support/test_device.h"
#include "tests/game/support/test_rows.h"

namespace ember {
namespace {

using enum PlayerTable;
using testing::ElementsAre;

CurrentUser& User() {
    return CurrentUser::main();
}

// What changes the player without queuing (making, dropping or clearing records and amounts, forgetting what
// was queued) takes a `Reading`, which only a row that the gateway has read hands out: nothing else compiles.
template <class Records>
concept ClearedFreely = requires(Records& records) { records.Clear(); };
template <class Records>
concept DroppedFreely = requires(Records& records) { records.Erase(1); };
template <class Records>
concept ReplacedFreely = requires(Records& records) { records.Emplace(1, 1); };
// True if even one of the three ways compiles, so the negated assertion below demands that all of
// them are closed.
template <class Player>
concept EmptiedFreely = requires(Player& user) { user.ClearAmounts(); } || requires(Player& user) {
    user.ForgetParts();
} || requires(Player& user) { user.Pending(PlayerTable::user_profile).Clear(); };
static_assert(!ClearedFreely<RecordMap<int, DefenceStatistic>>);
static_assert(!DroppedFreely<RecordMap<int, DefenceStatistic>>);
static_assert(!ReplacedFreely<RecordMap<int, DefenceStatistic>>);
static_assert(!EmptiedFreely<CurrentUser>);
// Closes the ways to forge the permission: a Reading cannot be default-constructed, and a
// StoredRow cannot be built from a plain Row to obtain one.
static_assert(!std::is_default_constructible_v<Reading> && !std::is_constructible_v<StoredRow, Row>);
// What this sign-in alone holds is never saved, and goes freely.
static_assert(ClearedFreely<SessionRecords<int, DefenceStatistic>> &&
              DroppedFreely<SessionRecords<int, DefenceStatistic>>);

// Every queued column as "table.column".
std::vector<std::string> Queued() {
    // Reads the queues without emptying them, so it can be called before and after a save.
    std::vector<std::string> queued;
    for (const auto& [table, name] : EnumNames(PlayerTable{})) {
        for (const auto& [column, value] : User().Pending(table))
            queued.push_back(std::string(name) + "." + column);
    }
    return queued;
}

// Empties the queues without saving, so that what a test checks next was queued by its own change.
// TestRows::Loading() supplies the Reading that Unqueue asks for.
void ForgetEverythingQueued() {
    for (const auto& [table, name] : EnumNames(PlayerTable{})) User().Unqueue(TestRows::Loading(), table);
}

class PlayerRecords : public testing::Test {
protected:
    PlayerRecords() { device.Play(); }

    TestDevice device;
};

// Each table's part of the player queues the column that a change through its public face touches, in that
// table alone, and announces it.
TEST_F(PlayerRecords, AChangeQueuesItsColumnInItsOwnTable) {
    // The rows run in order on one player, and earlier changes stay in force. Where a record comes
    // from GetOrCreate, as for s_7, getting it and setting its count must together give a single
    // announcement.
    const struct {
        PlayerTable table;
        std::string column;
        std::function<void()> change;
    } cases[] = {
        {user_profile, "rir_level", [] { User().set_rir_level(5); }},
        {user_inventory, "i_1", [] { User().Set(ItemID::cash, 3); }},
        {user_weapon, "l_weapon", [] { User().set_left_weapon_id(1101); }},
        {user_accessory, "r_grade", [] { User().set_ring_grade(2); }},
        {user_art, "art_01", [] { User()[ArtID::art_01].set_level(1); }},
        {user_costume, "cs_01", [] { User()[CostumeID::cs_01].set_level(2); }},
        {user_zodo, "parts_head", [] { User().Set(PartsID::parts_head, true); }},
        {user_quest, "reset_time", [] { User().set_last_reset_quest_tick(5); }},
        {user_quest, "q_4", [] { User()[QuestID::touch_ufo].set_count(2); }},
        {user_stagepass, "c_7",
         [] { User().chapter_pass_inventory.GetOrCreate(7, 7).set_free_rewarded(true); }},
        {user_playtimepass, "reset_time", [] { User().set_last_reset_play_time_pass_tick(5); }},
        {user_killcountpass, "reset_time", [] { User().set_last_reset_kill_count_pass_tick(5); }},
        {user_mail, "shop", [] { User().set_shop_mails({7}); }},
        {user_shop, "reset_time", [] { User().set_last_reset_shop_tick(5); }},
        {user_shop, "s_7", [] { User().shop_inventory.GetOrCreate(7, 7).set_purchased_count(1); }},
        {user_shop, "s_1", [] { User().Set(PassType::chapter_pass_01, true); }},
        {user_tier, "grade", [] { User().tier().set_grade(2); }},
        {user_damagedungeon, "d_3", [] { User().damage_dungeon_items.GetOrCreate(3, 3).set_rewarded(true); }},
        {user_chapter, "cr_2", [] { User().set_chapter_reward(2, true); }},
        {user_youtube, "y_4", [] { User().youtube_inventory.GetOrCreate(4, 4).set_watched(true); }},
        {user_contest, "c_1", [] { User().contests.begin()->set_ability({}); }},
        {user_challengepass, "tierup", [] { User().tierup_pass().SetState(31, ChallengeState::rewarded); }},
        {user_challengepass, "last_attendance_ticks",
         [] { User().attendance_pass().set_last_attendance_ticks(5); }},
        {user_quest, "newbie", [] { User().newbie_item().StartStep(2); }},
        {user_quest, "newbie",
         [] {
             NewbieItem& chain = User().newbie_item();
             chain.Validate(static_cast<NewbieType>(chain.design().newbie_type), 1);
         }},
        {user_ranking, "damage", [] { User().set_best_damage(5); }},
        {user_buff, "buff_01", [] { User()[BuffID::buff_01].set_elapsed_time(3); }},
        {user_buff, "buff_02", [] { User()[BuffID::buff_02].StartByReward(false); }},
        {user_workout, "wo_01_t", [] { User()[WorkoutID::wo_01].schedule.set_elapsed_time(4); }},
    };
    // A workout's clock is saved only once it is owned.
    User()[WorkoutID::wo_01].set_level(1);
    for (const auto& c : cases) {
        // Drops what the previous case has queued, or for the first case the set_level above;
        // otherwise TouchedTables could list that table too.
        ForgetEverythingQueued();
        std::vector<PlayerTable> heard;
        // Declared after heard and so destroyed before it, which keeps the handler from outliving
        // the vector it writes to.
        const Subscription listening =
            User().changed.Subscribe([&](const PlayerChange& change) { heard.push_back(change.table); });
        c.change();
        EXPECT_NE(User().Pending(c.table).Find(c.column), nullptr) << c.column << " of " << NameOf(c.table);
        // Expecting exactly one element fails on a second table here, and in the next check on a
        // second announcement, even of the same table.
        EXPECT_THAT(User().TouchedTables(), ElementsAre(c.table)) << c.column;
        EXPECT_THAT(heard, ElementsAre(c.table)) << c.column;
    }
}

// A ranking's answer tells the player's place. The best damage is the player's own record, which only a
// change that queues it moves: the ranking's older score must not lower it unsaved.
TEST_F(PlayerRecords, ARankingsAnswerLeavesTheOwnBestDamageAsItIs) {
    User().set_best_damage(50);
    // The score of 20 is below the 50 held, so copying it would be seen; the place, 3, is taken
    // over all the same.
    User().SetRankingEntry(kDamageRanking.column, {.ranking = 3, .score = 20});
    EXPECT_EQ(User().damage_ranking().score, 50);
    EXPECT_EQ(User().damage_ranking().ranking, 3);
    User().SetRankingEntry(kPowerRanking.column, {.ranking = 4, .score = 20});
    EXPECT_EQ(User().power_ranking().score, 20) << "the service stores the other scores";
}

// What a new player changes through the records is what the next sign-in reads, and reading leaves nothing
// waiting to be saved.
TEST_F(PlayerRecords, AFreshPlayersSavedRowsReadBackAsTheyWere) {
    EXPECT_THAT(Queued(), testing::IsEmpty()) << "loading queued what it read";

    User().set_rir_level(5);
    User().Set(ItemID::cash, 3);
    User().set_ring_grade(2);
    User().Set(PartsID::parts_head, true);
    // The list is not sorted, so reading back 7 and then 3 shows that its order survives as well.
    User().set_shop_mails({7, 3});
    User().Set(PassType::chapter_pass_01, true);
    User()[QuestID::touch_ufo].set_count(2);
    User().tier().set_grade(2);
    // Taken before the save, which empties the queues this list is drawn from. Saving whatever was
    // touched, and not a fixed list of tables, keeps this test about values; the test of the
    // single changes checks which table each belongs to.
    const std::vector<PlayerTable> touched = User().TouchedTables();
    Save(std::vector<RowUpdate>(touched.begin(), touched.end()));
    device.Wait(1);
    EXPECT_THAT(Queued(), testing::IsEmpty()) << "a save takes what it names";

    // A new sign-in reads the rows from the service, so the values below come from what was saved
    // and not from memory.
    device.Play();
    EXPECT_EQ(User().rir_level(), 5);
    EXPECT_EQ(User()[ItemID::cash], 3);
    EXPECT_EQ(User().ring_grade(), 2);
    EXPECT_TRUE(User()[PartsID::parts_head]);
    EXPECT_THAT(User().shop_mails(), ElementsAre(7, 3));
    EXPECT_TRUE(User()[PassType::chapter_pass_01]);
    EXPECT_EQ(User()[QuestID::touch_ufo].count(), 2);
    EXPECT_EQ(User().tier().grade(), 2);
    EXPECT_THAT(Queued(), testing::IsEmpty()) << "loading queued what it read";
}

// The day's play time runs with the clock and queues nothing as it runs: the periodic save takes it along,
// and the next sign-in goes on from there.
TEST_F(PlayerRecords, ThePlayTimeRunsWithTheClockAndIsSavedWithThePeriodicSave) {
    // Starts from a known minute. Whatever setting it has queued is dropped next, so that the
    // checks below see the running clock alone.
    User().set_daily_play_time(kTicksPerMinute);
    ForgetEverythingQueued();
    int heard = 0;
    // Counts announcements for the profile table alone, so a change to another table during the
    // wait does not disturb the result.
    const Subscription listening = User().changed.Subscribe([&](const PlayerChange& change) {
        if (change.table == user_profile) ++heard;
    });
    device.Wait(2);
    // 60 seconds plus the 2 waited make 62, give or take a tenth of a second. A missing play time
    // counts as 0 and fails.
    EXPECT_NEAR(User().daily_play_time().value_or(0), kTicksPerMinute + 2 * kTicksPerSecond,
                kTicksPerSecond / 10);
    EXPECT_EQ(User().Pending(user_profile).Find("daily_play_time"), nullptr);
    EXPECT_EQ(heard, 0);

    ProfileAssistant::main().BackEndTableUpdate();
    device.Wait(1);
    const Ticks saved = std::stoll(device.Stored(user_profile, "daily_play_time"));
    // Still 62 seconds and not 63: the value is fixed when the save is made, and the second waited
    // afterwards lets it arrive.
    EXPECT_NEAR(saved, kTicksPerMinute + 2 * kTicksPerSecond, kTicksPerSecond / 10);

    device.Play();
    // At least the saved value, since the clock of the new session may already have added to it.
    EXPECT_GE(User().daily_play_time().value_or(0), saved);
}

}  // namespace
}  // namespace ember
