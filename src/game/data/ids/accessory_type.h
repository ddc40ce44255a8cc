#pragma once

#include "base/named_enum.h"

namespace ember {

// The slot that an accessory is worn in.
// clang-format off
EMBER_NAMED_ENUM(AccessoryType,
    ring = 1,
    pendant = 2)
// clang-format on

}  // namespace ember
