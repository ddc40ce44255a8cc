#pragma once

#include "game/battle/battle_types.h"

namespace ember {

// What one hit of that kind takes from an enemy.
double DamageOf(AttackType type);

// The best kind of hit that the hero lands without luck.
AttackType GetStrikeAttackType();

}  // namespace ember
