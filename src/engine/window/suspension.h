#pragma once

#include <vector>

#include "engine/window/frame_clock.h"

namespace ember {

class Engine;

// Turns a suspension of the whole machine into one pause of the game, and the time away into real time. The
// system announces a suspension before the machine sleeps and again once it wakes (SleepNotices); where it
// does not, the frame clock's gap shows the suspension once it is over.
class Suspension {
public:
    // Once a frame, before Engine::Step. `notices` are those that came since the last frame: true before the
    // machine sleeps, false once it has woken.
    void Follow(const FrameClock::Tick& tick, const std::vector<bool>& notices, Engine& engine);

private:
    // An announced sleep is not over yet.
    bool asleep_ = false;
    double seconds_away_ = 0;
};

}  // namespace ember
