#pragma once

#include <optional>

#include "game/data/rows/mission_rows.h"
#include "game/items/economy/reward_item.h"

namespace ember {

// What a beginner step pays: goods (any id of the goods table), a weapon or a costume. None for a kind that
// cannot be paid.
std::optional<RewardItem> NewbieReward(const NewbieDesign& step);

// Pays the current step, once it is done, and moves the chain on to the next. The reward and the chain's
// column go out in one transaction, which the gateway resends until the service confirms it, also after the
// last step. Nothing changes for a step that is not done, or whose reward cannot be paid: that is logged.
std::optional<RewardItem> ClaimNewbieStep();

}  // namespace ember
