#pragma once

#include <cstdint>

namespace ember {

// How a drop is shown.
enum class RewardKind : std::int32_t { goods = 1, box = 2, weapon = 3 };

}  // namespace ember
