#pragma once

#include "game/battle/actors/monster.h"

namespace ember {

// When gold and cores reach the inventory.
enum class Payment { when_collected, at_once };

// Pays for one kill on the main stage: experience, gold and cores as drops, and perhaps a stage drop.
void PayKillReward(const Monster& monster, MonsterType type, Payment payment);

}  // namespace ember
