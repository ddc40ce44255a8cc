#include "backend/play/coupons.h"

#include <fmt/format.h>

#include "backend/play/grants.h"

namespace ember::backend {

void PutCoupon(Database& db, const Coupon& coupon, CouponSource source) {
    Json items = Json::array();
    for (const Goods& goods : coupon.items) {
        items.push_back({{"item", {{"goods_id", std::to_string(goods.goods_id)}}},
                         {"itemCount", fmt::to_string(goods.count)}});
    }
    db.Run(
        "INSERT INTO coupons VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE "
        "SET items = ?2, expires = ?3, from_content = ?4 WHERE from_content OR NOT ?4",
        coupon.code, items.dump(), coupon.expires, source == CouponSource::content);
}

Reply UseCoupon(Context& context) {
    if (auto first_answer = RepeatedGrant(context)) return *first_answer;
    RateLimiter& guesses = context.memory.wrong_coupons;
    guesses.Check(context.player.in_date, context.now);

    const std::string& code = context.arguments.Text("code");
    const auto items =
        context.db.Text("SELECT items FROM coupons WHERE code = ? AND expires > ?", code, context.now);
    if (!items) {
        guesses.Count(context.player.in_date, context.now, context.memory.undo);
        throw NotFound("no such coupon");
    }
    if (context.db.Run("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", context.player.account, code) ==
        0) {
        throw Conflict("you have used this coupon");
    }
    return OpenGrant(context, {{"itemObject", Json::parse(*items)}});
}

}  // namespace ember::backend
