#pragma once

#include "base/named_enum.h"

namespace ember {

// The arts. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(ArtID,
    art_01 = 1, art_02 = 2, art_03 = 3, art_04 = 4, art_05 = 5, art_06 = 6, art_07 = 7, art_08 = 8,
    art_09 = 9, art_10 = 10, art_11 = 11, art_12 = 12, art_13 = 13, art_14 = 14, art_15 = 15, art_16 = 16,
    art_17 = 17, art_18 = 18, art_19 = 19, art_20 = 20, art_21 = 21, art_22 = 22, art_23 = 23, art_24 = 24,
    art_25 = 25, art_26 = 26, art_27 = 27, art_28 = 28, art_29 = 29, art_30 = 30, art_31 = 31, art_32 = 32,
    art_33 = 33, art_34 = 34, art_35 = 35, art_36 = 36, art_37 = 37, art_38 = 38, art_39 = 39)
// clang-format on

}  // namespace ember
