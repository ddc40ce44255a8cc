#pragma once

#include <cstdint>

namespace ember {

// How a shop product is limited, or what its amount scales with.
enum class ShopProductType : std::int32_t {
    always = 1,
    day_limit = 2,
    limit = 3,
    ads = 4,
    game_money = 5,
    core = 6
};

}  // namespace ember
