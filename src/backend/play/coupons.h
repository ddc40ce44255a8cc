#pragma once

#include "backend/play/gifts.h"
#include "backend/requests/context.h"

namespace ember::backend {

enum class CouponSource { operator_command, content };

// Adds a coupon or replaces the one of that code; the content never replaces an operator's.
void PutCoupon(Database& db, const Coupon& coupon, CouponSource source);

Reply UseCoupon(Context& context);
// Before an account is withdrawn, or a way into it is given up: its coupons stay used for whoever signs up
// again the same way.
void KeepCouponClaims(Database& db, std::int64_t account);

}  // namespace ember::backend
