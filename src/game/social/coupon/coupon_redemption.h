#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace ember {

// Redeems a code on the service and credits what it gives. It runs on the page system, so closing a page
// cannot part the code from its goods; while one redemption is under way, another is ignored.
class CouponRedemption {
public:
    static void Start(std::string code);
    static bool busy();

private:
    static Routine Redeem(std::string code);
};

}  // namespace ember
