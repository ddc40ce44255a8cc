#pragma once

#include <cstdint>

namespace ember {

// What the id of a reward line names.
enum class RewardType : std::int32_t { goods = 1, weapon = 3, buff = 4, costume = 5, ring = 6, pendant = 7 };

}  // namespace ember
