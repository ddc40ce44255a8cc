/*
 * Runs workouts and buffs frame by frame on the small tables and checks what they pay, what they
 * save and how they go on after a pause or a reload. RunFor moves the scene, while the day away is
 * made by setting the clock alone.
 */
#include "game/core/true_time.h"
#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/workout_item.h"
#include "game/server/item_readers.h"
#include "tests/game/items/small_game.h"

namespace ember {
namespace {

class Workouts : public SmallGame {
protected:
    double gold() { return user[ItemID::game_money]; }
};

TEST_F(Workouts, PayEveryCycleAndResumeAfterARestart) {
    ReadWorkouts(user, RowOf({{"wo_01", 1}, {"wo_02", 0}}));
    RunFor(29.75);
    EXPECT_EQ(gold(), 0);
    // A quarter of a second is left, and the timer rounds it up.
    EXPECT_EQ(user[WorkoutID::wo_01].schedule.GetTimer(), "00:01");
    RunFor(0.25 + 30 + 12);
    EXPECT_EQ(gold(), 2 * 20);

    user.QueueProgress();
    TableParam stored = user.Pending(PlayerTable::user_workout);
    // 72 s are two cycles of 30 and 12 s over. The saved 12 leave 18 s to run after the reload.
    EXPECT_EQ(stored, (TableParam{{"wo_01_t", 12}}));
    TrueTime::main().SetTime(TrueTime::Now() + kTicksPerDay, 0);
    ReadWorkouts(user, RowOf(stored.Set("wo_01", 1)));
    RunFor(17.75);
    EXPECT_EQ(gold(), 40) << "time away is not paid";
    RunFor(0.25);
    EXPECT_EQ(gold(), 60);
}

TEST_F(Workouts, ALateCycleEndPaysOnce) {
    ReadWorkouts(user, RowOf({{"wo_01", 2}}));
    // One frame of 330 s spans eleven cycles, yet pays 40 once.
    RunFor(330, 330);
    RunFor(29);
    EXPECT_EQ(gold(), 40);
}

TEST_F(Workouts, ANewBonusShortensTheRunningCycle) {
    ReadWorkouts(user, RowOf({{"wo_01", 1}}));
    RunFor(5);
    user[ArtID::art_05].set_level(1);
    ability.Refresh();
    // The art takes 10.5 s off 30, but the cycle ends at 20 s, not 19.5. At level 2 it would take
    // 40.5 s, so the time stops at 1.
    RunFor(14.75);
    EXPECT_EQ(gold(), 0);
    RunFor(0.25);
    EXPECT_EQ(gold(), 20);

    user[ArtID::art_05].set_level(2);
    ability.Refresh();
    EXPECT_EQ(user[WorkoutID::wo_01].workout_time(), 1);
}

TEST_F(Workouts, PriceAndProfitTakeTheirRates) {
    ability.parameter_workout_upgrade_price_rate = 2000;
    ability.parameter_workout_reward_rate = 5000;
    const WorkoutItem& workout = user[WorkoutID::wo_01];
    EXPECT_DOUBLE_EQ(workout.GetPrice(1, 2), 750 * 0.8);
    EXPECT_DOUBLE_EQ(workout.GetProfit(2), 40 * 1.5);
    EXPECT_EQ(workout.GetProfit(), 0);
}

using Buffs = SmallGame;

TEST_F(Buffs, KeepTheirTimeWhilePausedAndThenRunOut) {
    BuffSchedule& buff = user[BuffID::buff_01];
    buff.set_elapsed_time(0);
    TrueTime::Schedule(buff);
    RunFor(300, 100);
    // Scheduling a running buff again does not restart it, so 600 s are saved. Buffs that do not
    // run save -1.
    TrueTime::Schedule(buff);
    RunFor(300, 100);
    buff.Stop();
    RunFor(5000, 1000);
    user.QueueProgress();
    EXPECT_EQ(user.Pending(PlayerTable::user_buff),
              (TableParam{{"buff_01", 600}, {"buff_02", -1}, {"buff_03", -1}, {"buff_04", -1}}));

    TrueTime::Schedule(buff);
    EXPECT_EQ(buff.GetTimer(), "20:00");
    RunFor(1200, 100);
    EXPECT_EQ(buff.SavedSeconds(), -1);
}

}  // namespace
}  // namespace ember
