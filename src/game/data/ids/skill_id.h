#pragma once

#include "base/named_enum.h"

namespace ember {

// The hero's active skills. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(SkillID,
    skill_damage = 1,
    skill_time = 2,
    skill_cooltime = 3,
    skill_adrenaline = 4,
    skill_caffeine = 5,
    skill_muscle_01 = 6,
    skill_muscle_02 = 7)
// clang-format on

}  // namespace ember
