#pragma once

#include "base/named_enum.h"

namespace ember {

// The mech's stats. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(ZodoSkillID,
    skill_01 = 1, skill_02 = 2, skill_03 = 3, skill_04 = 4, skill_05 = 5, skill_06 = 6, skill_07 = 7)
// clang-format on

}  // namespace ember
