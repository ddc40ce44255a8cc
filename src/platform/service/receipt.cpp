#include "platform/service/receipt.h"

#include <fmt/format.h>

namespace ember::platform {

ReceiptVerdict ReadReceiptVerdict(const ServerResponse& response) {
    if (response.IsSuccess()) return ReceiptVerdict::valid;
    if (response.kind() == protocol::ErrorKind::conflict) return ReceiptVerdict::already_redeemed;
    // A rejection costs the player what they paid, so a refusal of the request itself is none.
    if (response.kind() == protocol::ErrorKind::rejected) return ReceiptVerdict::rejected;
    return ReceiptVerdict::unanswered;
}

std::string MakeSandboxReceipt(std::string_view product_id, std::string_view order_id) {
    return fmt::format("{}{}:{}", protocol::kSandboxReceiptPrefix, product_id, order_id);
}

}  // namespace ember::platform
