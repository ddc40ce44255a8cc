// Raising the mech's stats with cogs, and breaking its limit with gems. Each step is saved with its price.
#pragma once

#include "game/data/ids/zodo_skill_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// The next level of the stat, held to its last level.
Price StatPrice(ZodoSkillID id);
// Every part is owned, and the stat is below both its last level and the cap of the limit-break.
bool CanRaiseStat(ZodoSkillID id);
// False, with nothing changed, when it cannot be raised or the cogs are short.
bool RaiseStat(ZodoSkillID id);

// The gems that the next limit-break costs.
Price LimitBreakPrice();
// Not all limit-breaks are done, and the stat that the present one names has reached its count.
bool CanLimitBreak();
// False, with nothing changed, when it cannot be done or the gems are short.
bool LimitBreak();

}  // namespace ember
