#pragma once

#include "base/named_enum.h"

namespace ember {

// The four challenge passes. A member's name is its column in the player's table.
// clang-format off
EMBER_NAMED_ENUM(ChallengePassType,
    attendance = 1,
    proficiency = 2,
    tierup = 3,
    account_level = 4)
// clang-format on

}  // namespace ember
