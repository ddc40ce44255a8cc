#include "game/items/buff_schedule.h"

#include <algorithm>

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
    unique_id = NameOf(id);
}

const BuffDesign& BuffSchedule::design() const {
    return RowOrBlank(ChartAssistant::main().buff, static_cast<int>(id));
}

Ticks BuffSchedule::CooldownTime() const {
    return design().buff_time * kTicksPerSecond;
}

bool BuffSchedule::IsPlaying() const {
    return SessionAssistant::Exists() && Session::current().rule && (next_time || AdsRemoved());
}

double BuffSchedule::factor() const {
    if (!IsPlaying()) return 1;
    const BuffDesign* row = ExpectRow(ChartAssistant::main().buff, static_cast<int>(id));
    return row ? row->multiple : 1;
}

std::optional<ScheduledTask::NextCall> BuffSchedule::OnStart(Ticks time) {
    // Scheduling a buff that is already running must not hand back the time it has used.
    if (next_time) elapsed_time = GetElapsedSecond();
    unreadable = false;
    start_time = time;
    next_time = time + CooldownTime() - elapsed_time * kTicksPerSecond;
    return NextCall::At([this] { Expire(); }, *next_time);
}

void BuffSchedule::set_free_count(int count) {
    free_count_ = count;
    CurrentUser::main().Queue(PlayerTable::user_buff, static_cast<int>(id), NameOf(id) + "_fc", count);
}

void BuffSchedule::StartByReward(bool free) {
    elapsed_time = 0;
    free_count_ = std::min(kMostFreeCount + 1, free_count_ + 1);
    CurrentUser& user = CurrentUser::main();
    user.Queue(PlayerTable::user_buff, static_cast<int>(id), NameOf(id), 0);
    if (free) user.Queue(PlayerTable::user_buff, static_cast<int>(id), NameOf(id) + "_fc", free_count_);
}

void BuffSchedule::Stop() {
    elapsed_time = SavedSeconds();
    next_time.reset();
    TrueTime::Unschedule(*this);
}

void BuffSchedule::Expire() {
    Stop();
    elapsed_time = kNotRunning;
    if (CurrentUser::Exists())
        CurrentUser::main().changed.Raise({PlayerTable::user_buff, static_cast<int>(id)});
}

int BuffSchedule::GetElapsedSecond() const {
    if (!TrueTime::IsKnown() || AdsRemoved() || !next_time) return kNotRunning;
    return elapsed_time + static_cast<int>((TrueTime::Now() - *start_time) / kTicksPerSecond);
}

int BuffSchedule::SavedSeconds() const {
    if (AdsRemoved()) return kNotRunning;
    return next_time && TrueTime::IsKnown() ? GetElapsedSecond() : elapsed_time;
}

float BuffSchedule::GetProgression() const {
    if (!TrueTime::IsKnown() || AdsRemoved()) return 0;
    if (!next_time || *next_time <= TrueTime::Now()) return 1;
    return static_cast<float>(1 - TicksToSeconds(*next_time - TrueTime::Now()) / design().buff_time);
}

std::string BuffSchedule::GetTimer() const {
    if (AdsRemoved()) return "";
    if (!TrueTime::IsKnown() || !next_time) return "...";
    return TimerText(*next_time - TrueTime::Now());
}

}  // namespace ember
