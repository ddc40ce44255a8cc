// The hero's core grows in two kinds of step, taken in turn: a level, bought with defence coins, and a limit
// break, bought with both kinds of coin. Every core level names the limit break it needs.
#pragma once

#include <vector>

#include "game/items/economy/spending.h"

namespace ember {

enum class CoreStep { levelup, maxup, max };

// The last core level.
int CoreMaxLevel();
// What is offered now: nothing at the last level.
CoreStep OfferedCoreStep();
// The prices of the step, in the order they are checked.
std::vector<Price> CoreStepPrices(CoreStep step);
bool CanBuyCoreStep(CoreStep step);

// Attack and HP as they would be after the step, at the hero's present level.
struct CoreGrowth {
    double attack = 0;
    double hp = 0;
};
CoreGrowth CoreGrowthAfter(CoreStep step);

// False, with nothing changed, when the step is not the one offered or cannot be paid.
bool BuyCoreStep(CoreStep step);

}  // namespace ember
