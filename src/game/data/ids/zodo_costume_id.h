#pragma once

#include "base/named_enum.h"

namespace ember {

// The mech's costumes. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(ZodoCostumeID,
    cs_01 = 1,
    cs_02 = 2,
    cs_03 = 3,
    cs_04 = 4,
    cs_05 = 5,
    cs_06 = 6)
// clang-format on

}  // namespace ember
