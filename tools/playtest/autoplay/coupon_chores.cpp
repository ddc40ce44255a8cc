/*
 * Opens the coupon list from the HUD and taps the reward button of each cell in turn, counting
 * from 1.
 */
#include "tools/playtest/autoplay/coupon_chores.h"

#include <fmt/format.h>

namespace ember::playtest {

void CouponChores::Redeem() {
    if (done_) return;
    if (!Hands::Sees("Hud/btn_coupon")) hands_.Tap("Hud/btn_menu");
    if (!hands_.Tap("Hud/btn_coupon") || !hands_.Await("CouponListPage/scroll")) return;
    // Set only once the list is showing, so a failed opening is tried again on the next call.
    done_ = true;
    for (int cell = 1; Hands::Sees(fmt::format("CouponListPage/CouponCell[{}]", cell)); ++cell) {
        hands_.ReturnTo("CouponListPage");
        if (!hands_.Tap(fmt::format("CouponListPage/CouponCell[{}]/btn_reward", cell))) continue;
        hands_.WaitUntil([] { return Hands::Sees("DisplayRewardPage") || Hands::Sees("MessagePage"); }, 30);
    }
}

}  // namespace ember::playtest
