#pragma once

#include <map>
#include <string>

#include "tools/playtest/autoplay/hands.h"
#include "tools/playtest/autoplay/timeline.h"

namespace ember::playtest {

// Spends the tickets of the special modes as a player does: through the play button's hub, on the highest
// level open, automatically where the level allows it and otherwise in a run played to its result.
class ModeRuns {
public:
    // Where a mode is entered and what it costs.
    struct Mode;

    ModeRuns(Hands& hands, Timeline& timeline) : hands_(hands), timeline_(timeline) {}

    // Every mode whose ticket the player holds, one after another. Starts from the main screen and ends
    // there, or in a run that outlasted the wait for it.
    void Play();
    // Whether a run that was left to itself still goes on. One that has ended is counted and its result
    // closed.
    bool StillRunning();
    // Whether a run is being fought.
    static bool Underway();

private:
    // Each returns the runs made.
    int Play(const Mode& mode);
    bool ChooseLevel(const Mode& mode);
    int PlayAutomatically(const Mode& mode);
    int PlayLive(const Mode& mode);
    void CloseResult(const Mode& mode, int runs);

    Hands& hands_;
    Timeline& timeline_;
    // A mode that took no ticket, being locked or its levels out of reach, is left alone for a while.
    std::map<std::string, double> next_try_;
};

}  // namespace ember::playtest
