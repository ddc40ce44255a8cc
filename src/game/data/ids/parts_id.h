#pragma once

#include "base/named_enum.h"

namespace ember {

// The mech's parts. A member's name is its column in the player's table and its template.
// clang-format off
EMBER_NAMED_ENUM(PartsID,
    parts_head = 1,
    parts_cockpit = 2,
    parts_body = 3,
    parts_leg = 4)
// clang-format on

}  // namespace ember
