// What the daily and the seven-day attendance bonuses offer the main screen and the game flow.
#pragma once

#include "engine/scene/ref.h"
#include "game/items/economy/reward_item.h"

namespace ember {

class Page;

// Whether a new local day has begun since the last daily claim.
bool IsDailyBonusDue();
// Whether the seven-day series has a day left, and a new local day has begun since its last claim.
bool IsWeeklyBonusDue();

// The pages. A claim on one pays, shows what it paid in the reward pop-up and closes the page.
Ref<Page> OpenDailyBonus();
Ref<Page> OpenWeeklyBonus();

// What the last opening of each page paid: empty when it was closed without a claim.
const Rewards& DailyBonusClaim();
const Rewards& WeeklyBonusClaim();

}  // namespace ember
