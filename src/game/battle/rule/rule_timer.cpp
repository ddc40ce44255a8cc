/*
 * Counts a level's time down in fixed real-time steps until it runs out or is stopped, and gives
 * the time left and the time used as text.
 */
#include "game/battle/rule/rule_timer.h"

#include "base/numbers.h"
#include "game/core/util/timer_text.h"

namespace ember {
namespace {

constexpr float kStep = 0.1f;

std::string WholeSecondsText(float seconds) {
    // The steps can carry the time slightly below zero, so the text is held at 0.
    return TimerText(std::max(Saturate(seconds), 0) * kTicksPerSecond);
}

}  // namespace

Routine RuleTimer::Play() {
    is_playing = true;
    while (elapsed_time > 0 && is_playing) {
        elapsed_time -= kStep;
        co_await RealSeconds(kStep);
    }
    is_playing = false;
}

std::string RuleTimer::GetTimer() const {
    return WholeSecondsText(elapsed_time);
}

std::string RuleTimer::GetElapsedTimer() const {
    return WholeSecondsText(total_time - elapsed_time);
}

}  // namespace ember
