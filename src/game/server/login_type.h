#pragma once

#include <cstdint>

namespace ember {

// How the player signs in. The number is stored in the device profile.
enum class LoginType : std::int32_t { None = 0, Google = 1, Apple = 2, Guest = 3 };

}  // namespace ember
