#pragma once

#include "base/named_enum.h"

namespace ember {

// The advertisement buffs: attack, move speed, gold and cores. A member's name is its column in the player's
// table.
// clang-format off
EMBER_NAMED_ENUM(BuffID,
    buff_01 = 1,
    buff_02 = 2,
    buff_03 = 3,
    buff_04 = 4)
// clang-format on

}  // namespace ember
