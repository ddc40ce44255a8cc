// What time away from the main stage is worth: the hero is taken to have gone on killing the ordinary
// monsters of the furthest chapter.
#pragma once

#include <cstdint>
#include <optional>

#include "base/ticks.h"
#include "game/items/economy/reward_item.h"

namespace ember {

// Adds time spent away from the main stage, such as a special mode's run, to the stored offline time. It is
// part of what a change pays, so it is called inside the change's `apply`.
void AddTimeAway(std::int64_t seconds);

// The kills that fit into a duration, up to the longest time that is paid. None when the settings are
// unusable.
std::optional<int> OfflineKills(Ticks duration);

// What the kills pay, and the best gains that they reach, each being a normal round.
struct OfflineRewards {
    Rewards goods;
    double best_gold = 0;
    double best_cores = 0;
};

// Every kill rolls its own chances. None when the chapter has no reward.
std::optional<OfflineRewards> RollOfflineRewards(int kills);

}  // namespace ember
