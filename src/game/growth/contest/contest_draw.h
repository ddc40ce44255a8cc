// Drawing the abilities of a contest, paid with medals.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

class ContestItem;

Price ContestPrice(const ContestItem& contest);

// One contest ability, by weight; uniformly when no weight wins. 0 when there are none.
int PickContestAbility();

// Fills the contest's empty slots, or all three after clearing them when `reset`, for one price. False, with
// nothing changed or paid, when no slot was to be filled, when there is nothing to draw from, or when the
// price cannot be paid (which the player is told).
bool DrawContest(ContestItem& contest, bool reset);

}  // namespace ember
