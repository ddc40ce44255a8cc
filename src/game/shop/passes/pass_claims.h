#pragma once

#include <functional>

#include "game/shop/passes/pass_steps.h"

namespace ember {

// Pays one track of an open step, at most once: its flag is set before the reward is granted, and both are
// saved together until the service confirms them. The advertisement track pays once its advertisement has
// run, and then calls `on_paid`; the others call it at once when they pay. A premium track of a pass that has
// not been bought asks the player to buy it.
void ClaimPassReward(PassType type, int step_id, PassRewardType track, std::function<void()> on_paid = {});

}  // namespace ember
