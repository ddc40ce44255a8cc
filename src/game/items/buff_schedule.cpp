#include "game/items/buff_schedule.h"

#include "game/core/session.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

bool AdsRemoved() {
    return CurrentUser::main().remove_ads();
}

}  // namespace

BuffSchedule::BuffSchedule(BuffID id, int elapsed_time) : id(id), elapsed_time(elapsed_time) {
    uniqueID = NameOf(id);
}

const BuffDesign& BuffSchedule::design() const {
    return RowOrBlank(ChartAssistant::main().buff, static_cast<int>(id));
}

Ticks BuffSchedule::cooldownTime() const {
    return design().buff_time * kTicksPerSecond;
}

bool BuffSchedule::isPlaying() const {
    return SessionAssistant::Exists() && Session::current().rule && (nextTime || AdsRemoved());
}

double BuffSchedule::factor() const {
    if (!isPlaying()) return 1;
    const BuffDesign* row = ExpectRow(ChartAssistant::main().buff, static_cast<int>(id));
    return row ? row->multiple : 1;
}

std::optional<ScheduledTask::NextCall> BuffSchedule::OnStart(Ticks time) {
    // Scheduling a buff that is already running must not hand back the time it has used.
    if (nextTime) elapsed_time = GetElapsedSecond();
    unreadable = false;
    startTime = time;
    nextTime = time + cooldownTime() - elapsed_time * kTicksPerSecond;
    return NextCall::At([this] { Expire(); }, *nextTime);
}

void BuffSchedule::Stop() {
    elapsed_time = SavedSeconds();
    nextTime.reset();
    TrueTime::Unschedule(*this);
}

void BuffSchedule::Expire() {
    Stop();
    elapsed_time = kNotRunning;
    if (CurrentUser::Exists())
        CurrentUser::main().changed.Raise({PlayerTable::user_buff, static_cast<int>(id)});
}

int BuffSchedule::GetElapsedSecond() const {
    if (!TrueTime::IsKnown() || AdsRemoved() || !nextTime) return kNotRunning;
    return elapsed_time + static_cast<int>((TrueTime::Now() - *startTime) / kTicksPerSecond);
}

int BuffSchedule::SavedSeconds() const {
    if (AdsRemoved()) return kNotRunning;
    return nextTime && TrueTime::IsKnown() ? GetElapsedSecond() : elapsed_time;
}

float BuffSchedule::GetProgression() const {
    if (!TrueTime::IsKnown() || AdsRemoved()) return 0;
    if (!nextTime || *nextTime <= TrueTime::Now()) return 1;
    return static_cast<float>(1 - TicksToSeconds(*nextTime - TrueTime::Now()) / design().buff_time);
}

std::string BuffSchedule::GetTimer() const {
    if (AdsRemoved()) return "";
    if (!TrueTime::IsKnown() || !nextTime) return "...";
    return TimerText(*nextTime - TrueTime::Now());
}

}  // namespace ember
