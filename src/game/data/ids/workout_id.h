#pragma once

#include "base/named_enum.h"

namespace ember {

// The workouts. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(WorkoutID,
    wo_01 = 1, wo_02 = 2, wo_03 = 3, wo_04 = 4, wo_05 = 5, wo_06 = 6, wo_07 = 7, wo_08 = 8, wo_09 = 9,
    wo_10 = 10, wo_11 = 11, wo_12 = 12, wo_13 = 13, wo_14 = 14, wo_15 = 15, wo_16 = 16, wo_17 = 17,
    wo_18 = 18, wo_19 = 19, wo_20 = 20, wo_21 = 21, wo_22 = 22, wo_23 = 23, wo_24 = 24, wo_25 = 25,
    wo_26 = 26, wo_27 = 27, wo_28 = 28, wo_29 = 29, wo_30 = 30)
// clang-format on

}  // namespace ember
