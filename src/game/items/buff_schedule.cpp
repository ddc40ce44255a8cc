/*
 * Runs a buff's countdown against the server clock. OnStart turns the seconds already used into an
 * end time and gives the scheduler Expire to call; Stop turns the clock back into used seconds,
 * and Expire ends the buff and records that. While an end time is set, the time used is worked out
 * from the clock; without one, the stored seconds stand. Once advertisements are removed, saves
 * report kNotRunning although the buff counts as playing in a battle.
 */
#include "game/items/buff_schedule.h"

#include <algorithm>

#include "game/core/session.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

bool AdsRemoved() {
    return CurrentUser::main().remove_ads();
}

}  // namespace

BuffSchedule::BuffSchedule(BuffID id, int elapsed_time) : id(id), elapsed_time_(elapsed_time) {
    unique_id = NameOf(id);
}

const BuffDesign& BuffSchedule::design() const {
    return RowOrBlank(ChartAssistant::main().buff, static_cast<int>(id));
}

Ticks BuffSchedule::CooldownTime() const {
    return design().buff_time * kTicksPerSecond;
}

bool BuffSchedule::IsPlaying() const {
    // The existence test comes first, so that current() is asked only when there is a session.
    return SessionAssistant::Exists() && Session::current().rule && (next_time_ || AdsRemoved());
}

double BuffSchedule::factor() const {
    if (!IsPlaying()) return 1;
    const BuffDesign* row = ExpectRow(ChartAssistant::main().buff, static_cast<int>(id));
    return row ? row->multiple : 1;
}

std::optional<ScheduledTask::NextCall> BuffSchedule::OnStart(Ticks time) {
    // Scheduling a buff that is already running must not hand back the time it has used.
    if (next_time_) elapsed_time_ = GetElapsedSecond();
    unreadable_ = false;
    NoteValue(start_time_);
    NoteValue(next_time_);
    start_time_ = time;
    // A buff of 600 seconds that has used 200 ends 400 seconds after `time`.
    next_time_ = time + CooldownTime() - elapsed_time_ * kTicksPerSecond;
    return NextCall::At([this] { Expire(); }, *next_time_);
}

void BuffSchedule::set_elapsed_time(int seconds) {
    elapsed_time_ = seconds;
    unreadable_ = false;
    Queue();
}

void BuffSchedule::set_free_count(int count) {
    free_count_ = count;
    CurrentUser::main().Queue(PlayerTable::user_buff, static_cast<int>(id), NameOf(id) + "_fc", count);
}

void BuffSchedule::StartByReward(bool free) {
    // Both kinds of start raise the count in memory, where it stops at 3, one above
    // kMostFreeCount.
    free_count_ = std::min(kMostFreeCount + 1, free_count_ + 1);
    set_elapsed_time(0);
    if (free) set_free_count(free_count_);
}

void BuffSchedule::Stop() {
    // The seconds must be taken before the end time is cleared, because SavedSeconds reads the
    // clock only while an end is set.
    elapsed_time_ = SavedSeconds();
    NoteValue(next_time_);
    next_time_.reset();
    TrueTime::Unschedule(*this);
}

void BuffSchedule::Expire() {
    NoteValue(next_time_);
    // With the end time gone, the Queue call inside set_elapsed_time saves kNotRunning itself
    // instead of a figure worked out from the clock.
    next_time_.reset();
    TrueTime::Unschedule(*this);
    // An ended buff is saved as such at once: until the next periodic save, a restart would find it running
    // with time to spare. Should the change be refused, the buff still ends here and waits for that save.
    const auto end = [this] { set_elapsed_time(kNotRunning); };
    if (!Commit({.kind = ChangeKind::upkeep, .apply = end, .records = {PlayerTable::user_buff}})) end();
}

void BuffSchedule::QueueClock() const {
    if (!unreadable_ || elapsed_time_ != kNotRunning) Queue();
}

void BuffSchedule::Queue() const {
    if (CurrentUser::Exists())
        CurrentUser::main().Queue(PlayerTable::user_buff, static_cast<int>(id), NameOf(id), SavedSeconds());
}

void BuffSchedule::Deserialize(Reading, const TypedColumn& column) {
    // Raised before the parse, so that a throw from Int leaves it set and QueueClock holds the
    // column back.
    unreadable_ = true;
    elapsed_time_ = column.Int();
    unreadable_ = false;
}

int BuffSchedule::GetElapsedSecond() const {
    if (!TrueTime::IsKnown() || AdsRemoved() || !next_time_) return kNotRunning;
    // Resumed with 200 seconds used, the buff reports 250 once 50 seconds have passed; a part of a
    // second is dropped.
    return elapsed_time_ + static_cast<int>((TrueTime::Now() - *start_time_) / kTicksPerSecond);
}

int BuffSchedule::SavedSeconds() const {
    if (AdsRemoved()) return kNotRunning;
    // A paused buff, or a running one while the server time is unknown, falls back on the seconds
    // kept at the last start or pause.
    return next_time_ && TrueTime::IsKnown() ? GetElapsedSecond() : *elapsed_time_;
}

float BuffSchedule::GetProgression() const {
    if (!TrueTime::IsKnown() || AdsRemoved()) return 0;
    if (!next_time_ || *next_time_ <= TrueTime::Now()) return 1;
    return static_cast<float>(1 - TicksToSeconds(*next_time_ - TrueTime::Now()) / design().buff_time);
}

std::string BuffSchedule::GetTimer() const {
    if (AdsRemoved()) return "";
    if (!TrueTime::IsKnown() || !next_time_) return "...";
    return TimerText(*next_time_ - TrueTime::Now());
}

}  // namespace ember
