/*
 * Stores coupons and lets a player use each of them once. UseCoupon looks for a claim under the
 * player's identity or guest secret, then records the use for the account and hands the items to
 * OpenGrant. KeepCouponClaims turns an account's uses into such claims, which are tied to digests
 * and not to the account.
 */
#include "backend/play/coupons.h"

#include <fmt/format.h>

#include "backend/accounts/secrets.h"
#include "backend/play/grants.h"

namespace ember::backend {
namespace {

// Digests of the ways into the account: its identity and its guest secret.
std::vector<std::string> Claimants(Database& db, std::int64_t account) {
    std::vector<std::string> claimants;
    Query ways = db.Select(
        "SELECT i.provider || ':' || i.address, a.guest_digest FROM accounts a "
        "LEFT JOIN identities i ON i.id = a.identity WHERE a.id = ?",
        account);
    if (!ways.Next()) return claimants;
    // The prefixes keep an identity and a guest secret of equal text from sharing a digest.
    if (!ways.IsNull(0)) claimants.push_back(Digest("identity " + ways.Text(0)));
    if (!ways.IsNull(1)) claimants.push_back(Digest("guest " + ways.Text(1)));
    return claimants;
}

}  // namespace

void PutCoupon(Database& db, const Coupon& coupon, CouponSource source) {
    Json items = Json::array();
    for (const Goods& goods : coupon.items) {
        items.push_back({{"item", {{"goods_id", std::to_string(goods.goods_id)}}},
                         {"itemCount", fmt::to_string(goods.count)}});
    }
    // Content replaces only rows that came from content. An operator replaces both kinds and marks
    // the row as its own, so content put in later leaves it alone.
    db.Run(
        "INSERT INTO coupons VALUES (?1, ?2, ?3, ?4) ON CONFLICT DO UPDATE "
        "SET items = ?2, expires = ?3, from_content = ?4 WHERE from_content OR NOT ?4",
        coupon.code, items.dump(), coupon.expires, source == CouponSource::content);
}

Reply UseCoupon(Context& context) {
    RateLimiter& guesses = context.memory.wrong_coupons;
    guesses.Check(context.player.in_date, context.now);

    const std::string& code = context.arguments.Text("code");
    const auto items =
        context.db.Text("SELECT items FROM coupons WHERE code = ? AND expires > ?", code, context.now);
    // An expired coupon ends here just like an unknown code, and it is expired from the very tick
    // in `expires`.
    if (!items) {
        guesses.Count(context.player.in_date, context.now, context.memory.undo);
        throw NotFound("no such coupon");
    }
    const auto used = [&] { throw Conflict("you have used this coupon"); };
    for (const std::string& claimant : Claimants(context.db, context.player.account)) {
        if (context.db.Int("SELECT 1 FROM coupon_claims WHERE claimant = ? AND code = ?", claimant, code))
            used();
    }
    // An ignored insert changes no row, so 0 means that this account has used the code already.
    if (context.db.Run("INSERT OR IGNORE INTO coupon_uses VALUES (?, ?)", context.player.account, code) ==
        0) {
        used();
    }
    return OpenGrant(context, {{"itemObject", Json::parse(*items)}});
}

// Must run while the account and its uses are still stored, since both are read here. Three used
// coupons and two ways in make six claims.
void KeepCouponClaims(Database& db, std::int64_t account) {
    for (const std::string& claimant : Claimants(db, account)) {
        db.Run("INSERT OR IGNORE INTO coupon_claims SELECT ?, code FROM coupon_uses WHERE account = ?",
               claimant, account);
    }
}

}  // namespace ember::backend
