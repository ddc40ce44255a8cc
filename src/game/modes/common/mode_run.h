// A run of a special mode as its entry page starts it: the level it plays and what it costs. The ticket is
// paid in the save that starts the run and is given back only if the mode's level fails to start at all, so a
// run that is lost, abandoned or cut short by a kill of the game has cost it; a run that cannot be paid does
// not start. What the run earns is
// saved at its end, in one change with the mode's records.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

struct ModeRun {
    // The key of the level's record among the player's; a mode with one level leaves it 0.
    int level = 0;
    // A zero price for a free mode.
    Price ticket;
};

// Whether a run can begin: the server's time is known, so that the mode's clock can run, and the ticket can
// be paid. A refusal takes nothing.
bool CanStartRun(const Price& ticket);

}  // namespace ember
