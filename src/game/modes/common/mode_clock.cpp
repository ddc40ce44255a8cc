#include "game/modes/common/mode_clock.h"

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
    // The whole seconds count in 64 bits, so that a long run loses no tick to rounding; only the fraction
    // of a second goes through a double.
    constexpr Ticks kLongest = std::numeric_limits<Ticks>::max() / kTicksPerSecond;
    const auto whole = Saturate<Ticks>(seconds);
    if (whole >= kLongest || whole <= -kLongest) {
        cooldown_ = whole > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min();
        return;
    }
    const double fraction = seconds - static_cast<double>(whole);
    cooldown_ = whole * kTicksPerSecond + Saturate<Ticks>(fraction * static_cast<double>(kTicksPerSecond));
}

void ScheduleClock::Start(Component&) {
    elapsedTime.reset();
    TrueTime::Schedule(*this);
}

std::optional<ScheduledTask::NextCall> ScheduleClock::OnStart(Ticks now) {
    elapsedTime.reset();
    startTime = now;
    nextTime = now + cooldown_;
    return std::nullopt;
}

void ScheduleClock::Update(Ticks now) {
    if (nextTime && *nextTime <= now) Stop();
}

void ScheduleClock::Stop() {
    if (startTime && nextTime && TrueTime::IsKnown()) {
        const Ticks left = std::max<Ticks>(*nextTime - TrueTime::Now(), 0);
        elapsedTime = (*nextTime - *startTime) - left;
    }
    startTime.reset();
    nextTime.reset();
    TrueTime::Unschedule(*this);
}

std::string ScheduleClock::GetTimer() const {
    if (!TrueTime::IsKnown() || !nextTime) return kUnknown;
    return TimerText(std::max<Ticks>(*nextTime - TrueTime::Now(), 0));
}

std::string ScheduleClock::GetElapsedTimer() const {
    return elapsedTime ? TimerText(*elapsedTime) : kUnknown;
}

}  // namespace ember
