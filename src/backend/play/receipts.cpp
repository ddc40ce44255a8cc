#include "backend/play/receipts.h"

#include <algorithm>

namespace ember::backend {
namespace {

constexpr std::size_t kLongestReceipt = 16 << 10;
// What one account may hold: those validated and not yet delivered, which the game delivers with its next
// write, and all of them, which are kept so that none is delivered twice. A sandbox purchase costs nothing,
// so without a bound an account could store them for ever.
constexpr std::int64_t kMostOpenReceipts = 10;
constexpr std::int64_t kMostReceipts = 1'000;

Refusal Rejected() {
    return Unacceptable("this receipt is not valid");
}

bool IsOrderCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

std::string_view SandboxOrderId(std::string_view receipt) {
    if (!receipt.starts_with(protocol::kSandboxReceiptPrefix)) throw Rejected();
    if (receipt.size() > Arguments::kShortText) throw Rejected();
    receipt.remove_prefix(protocol::kSandboxReceiptPrefix.size());
    const std::size_t colon = receipt.rfind(':');
    if (colon == 0 || colon == std::string_view::npos) throw Rejected();
    const std::string_view order = receipt.substr(colon + 1);
    if (order.empty() || !std::ranges::all_of(order, IsOrderCharacter)) throw Rejected();
    return order;
}

}  // namespace

Reply ValidateReceipt(Context& context) {
    if (!context.options.accept_sandbox_receipts) {
        throw Unacceptable("this server does not accept sandbox receipts");
    }
    const std::string& receipt = context.arguments.Text("receipt", kLongestReceipt);
    const std::string_view order = SandboxOrderId(receipt);
    const int added =
        context.db.Run("INSERT OR IGNORE INTO receipts (order_id, receipt, account) VALUES (?, ?, ?)", order,
                       receipt, context.player.account);
    if (added == 1) {
        Query held = context.db.Select(
            "SELECT count(*), coalesce(sum(redeemed = 0), 0) FROM receipts WHERE account = ?",
            context.player.account);
        held.Next();
        // Taken back with the request.
        if (held.Int(0) > kMostReceipts) throw Unacceptable("this account holds all the receipts it may");
        if (held.Int(1) > kMostOpenReceipts) throw TooFast();
    }
    const auto redeemed =
        context.db.Int("SELECT redeemed FROM receipts WHERE order_id = ? AND receipt = ? AND account = ?",
                       order, receipt, context.player.account);
    if (!redeemed) throw Rejected();
    if (*redeemed) throw Conflict("you have redeemed this receipt");
    return Done();
}

// A game carries a purchase in every write until one is confirmed, so the session that redeemed it may
// name it again.
void RedeemReceipt(Context& context, const std::string& receipt) {
    const std::string_view order = SandboxOrderId(receipt);
    const std::int64_t account = context.player.account;
    const std::int64_t session = context.player.session;
    const int changed = context.db.Run(
        "UPDATE receipts SET redeemed = 1, redeemed_in = ?4 WHERE order_id = ?1 AND receipt = ?2 AND "
        "account = ?3 AND (redeemed = 0 OR redeemed_in = ?4)",
        order, receipt, account, session);
    if (changed == 1) return;
    if (context.db.Int("SELECT redeemed FROM receipts WHERE order_id = ? AND receipt = ? AND account = ?",
                       order, receipt, account) == 1) {
        throw Conflict("you have redeemed this receipt");
    }
    throw Rejected();
}

}  // namespace ember::backend
