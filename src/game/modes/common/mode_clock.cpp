/*
 * Keeps the two countdowns of a run. ScheduleClock takes its length from Set, which must come
 * before the run starts; OnStart turns it into a start and an end, and Update calls Stop once the
 * end is reached. A filled next_time is what marks the clock as running.
 */
#include "game/modes/common/mode_clock.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "engine/scene/component.h"
#include "game/core/true_time.h"
#include "game/core/util/timer_text.h"

namespace ember {
namespace {

constexpr const char* kUnknown = "...";

}  // namespace

void RealTimeClock::Start(Component& owner) {
    owner.Start(timer.Play());
}

void ScheduleClock::Set(double seconds) {
    // Whole seconds are multiplied in 64 bits: a double would round a long run's ticks.
    constexpr double kLongestWhole = static_cast<double>(std::numeric_limits<Ticks>::max() / kTicksPerSecond);
    if (std::trunc(seconds) == seconds && std::abs(seconds) <= kLongestWhole) {
        cooldown_ = Saturate<Ticks>(seconds) * kTicksPerSecond;
    } else {
        cooldown_ = Saturate<Ticks>(seconds * static_cast<double>(kTicksPerSecond));
    }
}

Ticks ScheduleClock::cooldown() const {
    return cooldown_;
}

void ScheduleClock::Start(Component&) {
    elapsed_time.reset();
    TrueTime::Schedule(*this);
}

std::optional<ScheduledTask::NextCall> ScheduleClock::OnStart(Ticks now) {
    elapsed_time.reset();
    start_time = now;
    next_time = now + cooldown_;
    return std::nullopt;
}

void ScheduleClock::Update(Ticks now) {
    if (next_time && *next_time <= now) Stop();
}

void ScheduleClock::Stop() {
    // A second Stop finds no times here and so keeps the elapsed_time of the first.
    if (start_time && next_time && TrueTime::IsKnown()) {
        // A 90-second run stopped with 30 seconds left has used 60; one noticed late has used 90,
        // since the time left is held at 0. This has to precede the resets below.
        const Ticks left = std::max<Ticks>(*next_time - TrueTime::Now(), 0);
        elapsed_time = (*next_time - *start_time) - left;
    }
    start_time.reset();
    next_time.reset();
    TrueTime::Unschedule(*this);
}

std::string ScheduleClock::GetTimer() const {
    if (!TrueTime::IsKnown() || !next_time) return kUnknown;
    return TimerText(std::max<Ticks>(*next_time - TrueTime::Now(), 0));
}

std::string ScheduleClock::GetElapsedTimer() const {
    return elapsed_time ? TimerText(*elapsed_time) : kUnknown;
}

}  // namespace ember
