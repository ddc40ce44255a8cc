#pragma once

#include <limits>
#include <string>
#include <vector>

#include "base/ticks.h"

namespace ember::backend {

// What an operator can give to players.

struct Goods {
    int goods_id = 0;  // An item or a package of items.
    double count = 0;
};

struct Mail {
    std::string title;
    std::string content;
    Goods goods;
    Ticks lifetime = 7 * kTicksPerDay;
};

// Each player can use it once.
struct Coupon {
    std::string code;
    std::vector<Goods> items;
    Ticks expires = std::numeric_limits<Ticks>::max();
};

}  // namespace ember::backend
