#pragma once

#include "backend/requests/context.h"

namespace ember::backend {

// Store receipts. Validating one binds it to the player; the save that delivers the purchase
// redeems it. In between it validates again and again, so an interrupted purchase can be finished.

Reply ValidateReceipt(Context& context);
// Refuses a receipt that this player has not validated, or has redeemed in an earlier session.
void RedeemReceipt(Context& context, const std::string& receipt);

}  // namespace ember::backend
