/*
 * Adds one to the play-time quest per tick until a due time fixed at the start. OnStart derives
 * that time from the goal and the seconds already counted; Tick books the next call, or fills the
 * count up to the goal and stops once the time has come.
 */
#include "game/items/play_time_schedule.h"

#include "base/numbers.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/items/economy/change.h"
#include "game/items/quest_assistant.h"
#include "game/items/quest_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

QuestItem& Quest() {
    return CurrentUser::main()[QuestID::play_time];
}

Ticks WholeSeconds(double seconds) {
    return Saturate(seconds) * kTicksPerSecond;
}

}  // namespace

std::optional<ScheduledTask::NextCall> PlayTimeSchedule::OnStart(Ticks time) {
    if (!Quest().design()) return std::nullopt;
    // With a goal of 3600 seconds and 600 already counted, the quest is due 3000 seconds after
    // `time`.
    next_time = time + CooldownTime() - WholeSeconds(Quest().count());
    return NextCall::InSeconds([this] { Tick(); }, 1);
}

void PlayTimeSchedule::Stop() {
    next_time.reset();
    TrueTime::Unschedule(*this);
}

Ticks PlayTimeSchedule::CooldownTime() {
    return Quest().design() ? WholeSeconds(Quest().design()->max) : 0;
}

std::string PlayTimeSchedule::GetTimer() const {
    if (!TrueTime::IsKnown()) return "...";
    // Once the goal is reached the timer stops, and the day's time played stays on show.
    if (!next_time) return Quest().complete() ? TimerText(WholeSeconds(Quest().count())) : "...";
    return TimerText(IsAhead() ? WholeSeconds(Quest().count()) : 0);
}

double PlayTimeSchedule::GetProgression() const {
    if (!TrueTime::IsKnown()) return 0;
    if (!IsAhead()) return 1;
    // With 900 of 3600 seconds left this gives 0.75. The IsAhead test above also ensures that
    // next_time holds a value.
    return 1 - static_cast<double>(*next_time - TrueTime::Now()) / static_cast<double>(CooldownTime());
}

void PlayTimeSchedule::Tick() {
    QuestItem& quest = Quest();
    // Read once, so that the count and the choice to go on or stop agree even if the due time
    // passes in between.
    const bool ahead = IsAhead();
    // A second of play is income, saved with the next save.
    Commit({.kind = ChangeKind::income,
            .apply = [&quest, ahead] { quest.set_count(ahead ? quest.count() + 1 : quest.design()->max); }});
    if (ahead) {
        SetNextCall([this] { Tick(); }, 1);
    } else {
        Stop();
        // Adds 0, but makes QuestAssistant recount the finished daily quests and signal the
        // change, so it must follow the commit that fills the count.
        QuestAssistant::Refresh(0, {QuestID::play_time});
    }
    QuestAssistant::main().refresh_timer.Raise();
}

bool PlayTimeSchedule::IsAhead() const {
    return next_time && *next_time > TrueTime::Now();
}

}  // namespace ember
