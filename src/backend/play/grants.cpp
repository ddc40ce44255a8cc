/*
 * Holds goods that were handed out until a save redeems them. OpenGrant stores them and answers
 * with an id, ListOpenGrants offers the unredeemed ones again, RedeemGrant marks one with the
 * session that took it, and ForgetRedeemedGrants deletes the marked ones.
 */
#include "backend/play/grants.h"

#include <set>

namespace ember::backend {
namespace {

constexpr std::size_t kMaxKnownGrants = 10000;

Json WithId(Json goods, std::int64_t id) {
    goods["grantId"] = std::to_string(id);
    return goods;
}

}  // namespace

Reply OpenGrant(Context& context, Json goods) {
    // The goods are stored without their id, which exists only after the insert; ListOpenGrants
    // adds it when it reads them back. No other insert may come between this and LastInsertId.
    context.db.Run("INSERT INTO open_grants (account, session, sequence, goods) VALUES (?, ?, ?, ?)",
                   context.player.account, context.player.session, context.request.sequence,
                   Answer(goods).body);
    return Answer(WithId(std::move(goods), context.db.LastInsertId()));
}

// A redeemed grant is kept for the rest of the session, whose later writes carry it again until one of them
// is confirmed.
void RedeemGrant(Context& context, const std::string& id) {
    const std::int64_t account = context.player.account;
    const std::int64_t session = context.player.session;
    // Session 7 can redeem its grant repeatedly, since the update still matches its own mark and
    // counts one row. From session 8 nothing matches, and the lookup below tells a conflict from
    // an unknown id or another player's.
    const int changed = context.db.Run(
        "UPDATE open_grants SET redeemed_in = ?3 WHERE account = ?1 AND id = ?2 AND "
        "(redeemed_in IS NULL OR redeemed_in = ?3)",
        account, id, session);
    if (changed == 1) return;
    if (context.db.Int("SELECT 1 FROM open_grants WHERE account = ? AND id = ?", account, id)) {
        throw Conflict("you have redeemed this grant");
    }
    throw NotFound("you have no such grant");
}

void ForgetRedeemedGrants(Database& db, std::int64_t account) {
    db.Run("DELETE FROM open_grants WHERE account = ? AND redeemed_in IS NOT NULL", account);
}

Reply ListOpenGrants(Context& context) {
    const auto except = context.arguments.Texts("except", kMaxKnownGrants);
    const std::set<std::string> known(except.begin(), except.end());
    Json rows = Json::array();
    Query grants = context.db.Select(
        "SELECT goods, id FROM open_grants WHERE account = ? AND redeemed_in IS NULL ORDER BY id",
        context.player.account);
    while (grants.Next()) {
        // The caller lists the grants it already knows, and ids are compared as text.
        if (known.contains(grants.Text(1))) continue;
        rows.push_back(WithId(Json::parse(grants.Text(0)), grants.Int(1)));
    }
    return Answer({{"rows", std::move(rows)}});
}

}  // namespace ember::backend
