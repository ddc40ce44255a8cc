#pragma once

#include "game/battle/actors/monster.h"

namespace ember {

// Pays for one kill on the main stage: experience, gold and cores as drops, and perhaps a stage drop.
void PayKillReward(const Monster& monster, MonsterType type);

}  // namespace ember
