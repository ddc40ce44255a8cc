/*
 * Works out what a workout costs in gold and carries out the purchase. Both purchases check the
 * workout first, then hand Spend the price, the change to make and the table it belongs to. Quests
 * and logs follow only when Spend has succeeded, so a refused purchase leaves no trace in them.
 */
#include "game/growth/workouts/workout_purchase.h"

#include <algorithm>
#include <string>

#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/items/quest_assistant.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

WorkoutItem& Workout(WorkoutID id) {
    return CurrentUser::main()[id];
}

// Any shortage is answered by the disabled buttons alone.
Price InGold(double amount) {
    return {ItemID::game_money, amount, [] {}};
}

// Counts levels, not purchases: a step that adds 10 levels counts as 10, an unlock as 1.
void CountForQuests(int levels) {
    QuestAssistant::Refresh(levels, {QuestID::upgrade_workout});
    QuestAssistant::Refresh(levels, NewbieType::levelup_workout);
}

}  // namespace

Price WorkoutUnlockPrice(WorkoutID id) {
    return InGold(Workout(id).design().unlock_coin);
}

// With level 97, a last level of 100 and a step of 10, min(107, 100) - 97 gives 3. At the last
// level the result is 0, and max keeps it from going below that.
int WorkoutStep(WorkoutID id, int levels) {
    const WorkoutItem& workout = Workout(id);
    return std::max(0, std::min(workout.level() + levels, workout.design().max_lv) - workout.level());
}

Price WorkoutLevelsPrice(WorkoutID id, int levels) {
    const WorkoutItem& workout = Workout(id);
    return InGold(workout.GetPrice(workout.level(), workout.level() + WorkoutStep(id, levels)));
}

bool UnlockWorkout(WorkoutID id) {
    WorkoutItem& workout = Workout(id);
    if (workout.retention()) return false;
    const Price price = WorkoutUnlockPrice(id);
    const auto unlock = [&] {
        // Level 1 and the start of the income cycle belong to the same change, so neither happens
        // unless the price is paid.
        workout.set_level(1);
        workout.PlaySchedule();
    };
    if (!Spend({price}, unlock, {PlayerTable::user_workout})) return false;

    CountForQuests(1);
    Online::BigQueryLog("log_workout_unlock", {{"workout_id", workout.id},
                                               {"keep_coin", CurrentUser::main()[ItemID::game_money]},
                                               {"use_coin", price.amount}});
    Project::on_complete_tutorial.Raise();
    return true;
}

bool LevelUpWorkout(WorkoutID id, int levels) {
    WorkoutItem& workout = Workout(id);
    // Step and price are fixed before Spend, since raising the level changes what both functions
    // return: after going from 97 to 100 the step would read 0, and quests and logs would miss the
    // three levels.
    const int step = WorkoutStep(id, levels);
    if (!workout.retention() || step <= 0) return false;
    const Price price = WorkoutLevelsPrice(id, levels);
    const auto raise = [&] { workout.set_level(workout.level() + step); };
    if (!Spend({price}, raise, {PlayerTable::user_workout})) return false;

    PlaySound("levelup");
    CountForQuests(step);
    Online::FALog("workout_lvup", {{std::to_string(workout.id), step}});
    Online::BigQueryLog("log_workout_upgrade", {{"workout_id", workout.id},
                                                {"lvup_range", step},
                                                {"keep_coin", CurrentUser::main()[ItemID::game_money]},
                                                {"use_coin", price.amount}});
    return true;
}

}  // namespace ember
