/*
 * Runs the idle income of a workout: a scheduled cycle counts seconds, pays the profit at its end
 * and starts over. WorkoutItem supplies the cycle length, the profit and the saving, while its
 * WorkoutSchedule keeps the clock, and each calls the other. The length and the amounts depend on
 * current bonuses, so they are worked out at each use, and a changed length restarts the schedule.
 */
#include "game/items/workout_item.h"

#include <algorithm>

#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {

WorkoutSchedule::WorkoutSchedule(WorkoutItem& item) : item_(item) {
    unique_id = item.key();
}

Ticks WorkoutSchedule::CooldownTime() const {
    return item_.workout_time() * kTicksPerSecond;
}

// Seconds already counted shorten the wait: a 60-second workout with 20 counted ends 40 seconds
// after the given time. A negative count is taken as zero, so it can't lengthen the cycle.
std::optional<ScheduledTask::NextCall> WorkoutSchedule::OnStart(Ticks time) {
    last_workout_time_ = item_.workout_time();
    next_time = time + CooldownTime() - std::max(0, *elapsed_time_) * kTicksPerSecond;
    next_check_ = time + kTicksPerSecond;
    return NextCall::At([this] { EndCycle(); }, *next_time);
}

void WorkoutSchedule::set_elapsed_time(int seconds) {
    elapsed_time_ = seconds;
    item_.QueueClock();
}

void WorkoutSchedule::Update(Ticks now) {
    ScheduledTask::Update(now);
    if (next_check_ <= now) CheckWorkoutTime(now);
}

void WorkoutSchedule::CheckWorkoutTime(Ticks now) {
    // One call adds one second, however long the gap since the last one. Writing the field
    // directly, not through set_elapsed_time(), avoids queueing the column every second.
    elapsed_time_ = elapsed_time_ + 1;
    next_check_ = now + kTicksPerSecond;
    // A bonus has changed the cycle's length: start again from the seconds counted so far.
    if (item_.workout_time() != last_workout_time_) item_.PlaySchedule();
}

// However late this runs, it pays one cycle.
void WorkoutSchedule::EndCycle() {
    if (!item_.retention()) return TrueTime::Unschedule(*this);
    // The next cycle starts in the change that pays this one.
    Commit({.kind = ChangeKind::income,
            .apply =
                [this] {
                    // The count must be cleared first, because OnStart() subtracts it from the new
                    // cycle's length.
                    set_elapsed_time(0);
                    next_call = OnStart(TrueTime::Now());
                },
            .goods = {RewardItem::Goods(ItemID::game_money, item_.GetProfit())}});
}

Ticks WorkoutSchedule::Remaining() const {
    return next_time ? std::max<Ticks>(0, *next_time - TrueTime::Now()) : 0;
}

std::string WorkoutSchedule::GetTimer() const {
    if (!TrueTime::IsKnown() || !next_time) return "...";
    // Shows at least one second, so a cycle that is due but not yet paid doesn't read as zero.
    return TimerText(std::max(Remaining(), kTicksPerSecond));
}

float WorkoutSchedule::GetProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    return static_cast<float>(std::max(0.0, 1 - TicksToSeconds(Remaining()) / item_.workout_time()));
}

void WorkoutItem::set_level(int level) {
    level_ = level;
    time_unreadable_ = false;
    CurrentUser::main().Queue(PlayerTable::user_workout, id, key(), *level_);
    CurrentUser::main().Queue(PlayerTable::user_workout, id, time_key(), elapsed_time());
}

const WorkoutDesign& WorkoutItem::design() const {
    return RowOrBlank(ChartAssistant::main().workout, id);
}

std::string WorkoutItem::name() const {
    return Phrase(Format("workout/{0}/name", id));
}

std::string WorkoutItem::key() const {
    return NameOf(WorkoutID{id});
}

int WorkoutItem::workout_time() const {
    // Bonuses can't push the cycle below one second, which also keeps the division in
    // GetProgression() away from zero.
    return std::max(1, design().reward_time - AbilityAssistant::main().DecreaseWorkoutTime());
}

void WorkoutItem::PlaySchedule() {
    if (retention()) TrueTime::Schedule(schedule);
}

void WorkoutItem::QueueClock() const {
    if (retention() && !time_unreadable_)
        CurrentUser::main().Queue(PlayerTable::user_workout, id, time_key(), elapsed_time());
}

void WorkoutItem::DeserializeTime(Reading, const TypedColumn& column) {
    // The flag goes up before the column is read. If Int() throws, it stays up and QueueClock()
    // leaves the stored value alone; if not, it still keeps set_elapsed_time() from queueing the
    // value just loaded.
    time_unreadable_ = true;
    schedule.set_elapsed_time(column.Int());
    time_unreadable_ = false;
}

double WorkoutItem::GetPrice(int start_level, int last_level) const {
    const double price = CurvePrice(ChartAssistant::main().workout_ct, design().link_coin_ct,
                                    design().lvup_coin_max, start_level, last_level);
    // The unaffordable marker is passed on unscaled, so that a price rate can't turn it into an
    // ordinary price.
    return price == kUnaffordable ? price : price * AbilityAssistant::main().WorkoutUpgradePriceRate();
}

double WorkoutItem::GetProfit(int level) const {
    if (level <= 0) level = level_;
    if (level <= 0) return 0;
    const auto factor = CurveFactor(ChartAssistant::main().workout_ct, level, design().link_get_coin_ct);
    return factor.value_or(0) * design().get_coin_max * AbilityAssistant::main().WorkoutRewardRate();
}

}  // namespace ember
