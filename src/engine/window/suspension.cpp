/*
 * Pauses the engine on the first frame that shows a suspension, adds up the time away while it
 * lasts, and hands the sum to Resume once the machine is awake.
 */
#include "engine/window/suspension.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace ember {

void Suspension::Follow(const FrameClock::Tick& tick, const std::vector<bool>& notices, Engine& engine) {
    const bool was_asleep = asleep_;
    if (!notices.empty()) asleep_ = notices.back();
    // Searches all notices, not just the last: true and false in one batch end awake, yet still
    // need a pause.
    if (!was_asleep && std::ranges::find(notices, true) == notices.end() && tick.suspended_seconds == 0)
        return;

    if (!was_asleep) engine.Pause();
    seconds_away_ += tick.suspended_seconds;
    // The engine drops the frames that pass while it is paused.
    if (asleep_) {
        seconds_away_ += tick.seconds;
        return;
    }
    engine.Resume(std::exchange(seconds_away_, 0));
}

}  // namespace ember
