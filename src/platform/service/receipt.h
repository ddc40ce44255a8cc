#pragma once

#include <string>
#include <string_view>

#include "platform/service/server_response.h"

namespace ember::platform {

enum class ReceiptVerdict {
    valid,             // Pay it, and name it in that transaction's Redemptions.
    already_redeemed,  // This player has been paid: complete the purchase and pay nothing.
    rejected,          // Malformed, another player's, or not accepted by this server.
    unanswered,        // No ruling (network, maintenance, expired token): ask again later.
};

ReceiptVerdict ReadReceiptVerdict(const ServerResponse& response);

// The order id must be unique among all players, and holds only letters, digits, "-" and "_".
std::string MakeSandboxReceipt(std::string_view product_id, std::string_view order_id);

}  // namespace ember::platform
