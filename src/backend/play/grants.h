#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// A grant is what a mail or a coupon handed out. It stays open until the save that holds the goods
// redeems it, so that neither a lost answer nor a killed game loses them.

// Opens a grant for an answer's goods, and adds its "grantId" to the answer.
Reply OpenGrant(Context& context, Json goods);
// Refuses another player's grant, and one redeemed in an earlier session.
void RedeemGrant(Context& context, const std::string& id);
// At a new session, when no write can carry them any more.
void ForgetRedeemedGrants(Database& db, std::int64_t account);

Reply ListOpenGrants(Context& context);

}  // namespace ember::backend
