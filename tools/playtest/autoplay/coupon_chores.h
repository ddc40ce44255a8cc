// The automatic player's coupons.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Once the menu's bubble is there, opens the coupon list once and redeems each coupon on it.
class CouponChores {
public:
    explicit CouponChores(Hands& hands) : hands_(hands) {}

    void Redeem();

private:
    Hands& hands_;
    bool done_ = false;
};

}  // namespace ember::playtest
