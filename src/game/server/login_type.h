#pragma once

#include "base/named_enum.h"

namespace ember {

// How the player signs in. The number is stored in the device profile.
EMBER_NAMED_ENUM(LoginType, None = 0, Google = 1, Apple = 2, Guest = 3)

}  // namespace ember
