// What time away from the main stage is worth: the hero is taken to have gone on killing the ordinary
// monsters of the furthest chapter.
#pragma once

#include <optional>

#include "base/ticks.h"
#include "game/items/economy/reward_item.h"

namespace ember {

// The kills that fit into a duration, up to the longest time that is paid. None when the settings are
// unusable.
std::optional<int> OfflineKills(Ticks duration);

// Every kill rolls its own chances. None when the chapter has no reward.
std::optional<Rewards> RollOfflineRewards(int kills);

}  // namespace ember
