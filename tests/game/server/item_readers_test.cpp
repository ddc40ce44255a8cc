/*
 * Feeds rows as the server would send them to the readers that fill the player's records, and
 * checks what was taken over and what was not. Reading must not queue anything for saving, since a
 * bad column would then be overwritten by the default that replaced it. The tests therefore look
 * at the records first and at the pending queues afterwards. Workouts and buffs are saved in
 * batches, so for them QueueProgress is called before the queue is examined.
 */
#include "game/server/item_readers.h"

#include <gmock/gmock.h>

#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/contest_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/items/zodo_items.h"
#include "tests/game/items/small_game.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The warnings logged while it lives; every line still goes on to the test's own sink.
class Warnings {
public:
    // SetLogSink hands back the sink it replaces, which is kept for passing lines on. The new sink
    // holds `this`, so the object must stay where it was made.
    Warnings()
        : previous_(SetLogSink([this](LogLevel level, std::string_view line) {
              if (level == LogLevel::warning) lines.emplace_back(line);
              if (previous_) previous_(level, line);
          })) {}
    // Puts the former sink back; otherwise later log lines would reach a destroyed object.
    ~Warnings() { SetLogSink(std::move(previous_)); }

    // Declared before previous_, so it is already built when the constructor installs the sink
    // that writes to it.
    std::vector<std::string> lines;

private:
    LogSink previous_;
};

class ItemReaders : public SmallGame {
protected:
    // Looks at the tables saved on change. Workouts and buffs are left out here and checked
    // through QueueProgress.
    void ExpectNothingQueued() {
        for (const TableParam* pending :
             {&user.Pending(PlayerTable::user_weapon), &user.Pending(PlayerTable::user_accessory),
              &user.Pending(PlayerTable::user_skill), &user.Pending(PlayerTable::user_costume),
              &user.Pending(PlayerTable::user_zodo), &user.Pending(PlayerTable::user_tier)}) {
            EXPECT_TRUE(pending->empty());
        }
    }
};

TEST_F(ItemReaders, LoadingQueuesNothing) {
    LoadEquippedHero();
    EXPECT_EQ(user.weapon_inventory.size(), 3u) << "also the weapon that was never owned";
    EXPECT_EQ(user.accessory_inventory.size(), 2u);
    EXPECT_EQ(user[1101].serialize(), "3,1,1");
    ExpectNothingQueued();
}

// A new player's first rows hold grade 0 on each mastery ladder; a row stored before the ladders began at 0
// has no grade column, and its player keeps the grade 1 they were given then.
TEST_F(ItemReaders, AMasteryGradeMissingFromAnOlderRowIsTheFirst) {
    ReadWeapons(user, RowOf(CurrentUser::PlayerWeapons::FirstRow()));
    ReadAccessories(user, RowOf(CurrentUser::PlayerAccessories::FirstRow()));
    EXPECT_EQ(user.weapon_grade(), 0);
    EXPECT_EQ(user.ring_grade(), 0);
    EXPECT_EQ(user.pendant_grade(), 0);

    // The same player is read a second time, so a missing grade column has to set 1 and not just
    // leave the 0 from the first rows. A grade that is present, such as the 4, is taken as it
    // stands.
    ReadWeapons(user, RowOf({{"l_weapon", 1101}}));
    ReadAccessories(user, RowOf({{"ring", 3001001}, {"p_grade", 4}}));
    EXPECT_EQ(user.weapon_grade(), 1);
    EXPECT_EQ(user.ring_grade(), 1);
    EXPECT_EQ(user.pendant_grade(), 4);
    ExpectNothingQueued();
}

TEST_F(ItemReaders, BadColumnsAreSkippedWholeAndNeverWrittenBack) {
    // In turn: an unknown weapon in the hand, a field that is no number, a field too few, a sound
    // column, and a weapon that does not exist.
    ReadWeapons(user, RowOf({{"l_weapon", 9999},
                             {"wp_1101", "5,x,0"},
                             {"wp_2101", "5,2"},
                             {"wp_2102", "4,2,0"},
                             {"wp_77", "1,1,0"}}));
    EXPECT_EQ(user.left_weapon_id(), 1101);
    // The leading 5 could be read, but the column counts as a whole, so the level stays at 1.
    EXPECT_EQ(user[1101].serialize(), "1,0,0");
    EXPECT_EQ(user[2101].serialize(), "1,0,0");
    EXPECT_EQ(user[2102].serialize(), "4,2,0");
    EXPECT_FALSE(user.weapon_inventory.Contains(77));

    // A level of 1.5 is refused and not rounded, and an art without data does not get a record.
    ReadArts(user, RowOf({{"art_01", 1.5}, {"art_08", 2}, {"art_20", 1}}));
    EXPECT_EQ(user[ArtID::art_01].level(), 0);
    EXPECT_EQ(user[ArtID::art_08].level(), 2);
    EXPECT_FALSE(user.art_inventory.Contains(ArtID::art_20));

    ReadSkills(user, RowOf({{"skill_caffeine", 1}, {"skill_damage", "many"}, {"skill_flying", 1}}));
    EXPECT_TRUE(user.skill_inventory.empty());

    ReadZodo(user, RowOf({{"parts_head", 2}, {"parts_tail", 1}}));
    EXPECT_EQ(user.zodo_costume_id(), 1);
    EXPECT_EQ(user.zodo_maxup_item().level(), 1);
    EXPECT_FALSE(ability.zodo_unlock());
    EXPECT_TRUE(user[PartsID::parts_head]);

    ReadTier(user, RowOf({{"a_1", 3}, {"a_9", 3}}));
    EXPECT_EQ(user.tier_ability.size(), 1u);
    ReadContests(user, RowOf({{"c_1", "7,8,7"}, {"c_2", "7,7"}, {"c_3", "7,7,7"}}));
    EXPECT_EQ(ability.GetContestAbility(ParameterID::super_critical_damage_rate), 0);
    ExpectNothingQueued();

    // A new level restarts its time: wo_02 was loaded with 45.5, and after set_level(2) the queue
    // holds 0 for it. Before that change, loading alone gave QueueProgress nothing to save.
    ReadWorkouts(user,
                 RowOf({{"wo_01", "x"}, {"wo_01_t", 9}, {"wo_02", 1}, {"wo_02_t", 45.5}, {"wo_03", 1}}));
    user.QueueProgress();
    EXPECT_TRUE(user.Pending(PlayerTable::user_workout).empty());
    user[WorkoutID::wo_02].set_level(2);
    user.QueueProgress();
    EXPECT_EQ(user.Pending(PlayerTable::user_workout), (TableParam{{"wo_02", 2}, {"wo_02_t", 0}}));
    ReadBuffs(user, RowOf({{"buff_01", "x"}, {"buff_02", 40}, {"buff_09", 1}}));
    user.QueueProgress();
    // The unreadable buff_01 is absent, so its stored value is not overwritten, while the two
    // buffs that the row lacked are queued as -1. The unknown buff_09 is dropped.
    EXPECT_EQ(user.Pending(PlayerTable::user_buff),
              (TableParam{{"buff_02", 40}, {"buff_03", -1}, {"buff_04", -1}}));
}

TEST_F(ItemReaders, AColumnWhoseNameHoldsNoIdIsLoggedAndSkipped) {
    // Must exist before the first read, since it gathers warnings only while it lives.
    const Warnings warnings;
    ReadWeapons(user, RowOf({{"wp_11x", "9,1,0"}, {"wp_1101", "3,1,0"}}));
    // r_grade and p_grade share their prefixes with the id columns but are proper columns, so they
    // must raise no warning.
    ReadAccessories(user, RowOf({{"r_grade", 2}, {"p_grade", 1}, {"r_1x", "1,1"}, {"p_", "1,1"}}));
    ReadTier(user, RowOf({{"a_one", 3}}));
    // Exactly four warnings are allowed, in reading order. The colon in "column p_:" makes sure
    // that it is the bare p_ that was reported and not p_grade.
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("wp_11x"), HasSubstr("r_1x"), HasSubstr("column p_:"),
                                            HasSubstr("a_one")));
    // The sound columns beside the bad ones are still read: wp_11x is not taken for weapon 11, and
    // it does not stop wp_1101.
    EXPECT_EQ(user[1101].serialize(), "3,1,0");
    EXPECT_EQ(user.ring_grade(), 2);
}

TEST_F(ItemReaders, FreeBuffStartsAreRememberedBeforeTheFirstBatchedSave) {
    // The row has the free count but no buff_03 column, and the count must be readable at once,
    // without a QueueProgress in between.
    ReadBuffs(user, RowOf({{"buff_03_fc", 2}}));
    EXPECT_EQ(user[BuffID::buff_03].free_count(), 2);
}

TEST_F(ItemReaders, RankingScoresAndPurchaseMail) {
    // 1.5e20 is more than a 64-bit integer holds, so a score has to stay a floating-point number
    // all the way.
    ReadRankings(user, RowOf({{"power", 1122}, {"damage", 1.5e20}}));
    ReadMail(user, RowOf({{"shop", std::vector{300, 12}}}));
    EXPECT_EQ(user.power_ranking().score, 1122);
    EXPECT_EQ(user.damage_ranking().score, 1.5e20);
    // The mail ids keep the order of the row and are not sorted.
    EXPECT_EQ(user.shop_mails(), (std::vector{300, 12}));
}

}  // namespace
}  // namespace ember
