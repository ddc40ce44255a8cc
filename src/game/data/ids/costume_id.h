#pragma once

#include "base/named_enum.h"

namespace ember {

// The hero's costumes. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(CostumeID,
    cs_01 = 1, cs_02 = 2, cs_03 = 3, cs_04 = 4, cs_05 = 5, cs_06 = 6, cs_07 = 7, cs_08 = 8, cs_09 = 9,
    cs_10 = 10, cs_11 = 11, cs_12 = 12, cs_13 = 13, cs_14 = 14, cs_15 = 15, cs_16 = 16, cs_17 = 17,
    cs_18 = 18, cs_19 = 19, cs_20 = 20, cs_21 = 21, cs_22 = 22, cs_23 = 23, cs_24 = 24, cs_25 = 25,
    cs_26 = 26, cs_27 = 27, cs_28 = 28, cs_29 = 29, cs_30 = 30, cs_31 = 31, cs_32 = 32, cs_33 = 33)
// clang-format on

}  // namespace ember
