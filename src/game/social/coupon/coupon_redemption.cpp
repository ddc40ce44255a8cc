/*
 * Sends a coupon code to the server and credits what the answer grants. Start admits a code and
 * runs Redeem, which waits a bounded time and hands the answer to Conclude; a later answer goes
 * there too, but its failure is not told to the player. The running handle and the set of used
 * codes are shared by all pages and last as long as the program.
 */
#include "game/social/coupon/coupon_redemption.h"

#include <set>

#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"
#include "game/server/bounded_wait.h"
#include "game/server/failure.h"
#include "game/shop/mailbox/granted_goods.h"
#include "game/shop/mailbox/mail_assistant.h"
#include "game/ui/message/messages.h"
#include "game/ui/ui_assistant.h"
#include "platform/service/grant.h"

namespace ember {
namespace {

RoutineHandle& Running() {
    static RoutineHandle handle;
    return handle;
}

std::set<std::string>& Used() {
    static std::set<std::string> codes;
    return codes;
}

// Any failure other than an unknown or an already used code is told as network trouble.
Message RefusalOf(const ServerResponse& response) {
    if (response.kind() == protocol::ErrorKind::not_found) return InvalidateCouponMessage();
    if (response.kind() == protocol::ErrorKind::conflict) return CouponUsedMessage();
    return NetworkNotWorkMessage();
}

}  // namespace

bool CouponRedemption::Start(std::string code) {
    if (code.empty()) {
        ShowMessage(InvalidateCouponMessage());
        return false;
    }
    // The page for typed codes closes only on true, so a code turned away here stays in its box.
    if (busy()) return false;
    Running() = UIAssistant::main().Start(Redeem(std::move(code)));
    return true;
}

bool CouponRedemption::busy() {
    return Running().running();
}

bool CouponRedemption::used(const std::string& code) {
    return Used().contains(code);
}

Routine CouponRedemption::Redeem(std::string code) {
    BackEndAssistant& gateway = BackEndAssistant::main();
    const Future<ServerResponse> answer = gateway.Request(platform::calls::UseCoupon(code));
    const BoundedAnswer first = co_await BoundedWait(answer, kPatienceSeconds);
    // The routine ends here, so busy() turns false and another code can be tried while this answer
    // is still awaited. The callback carries its own copy of the code.
    if (first.outcome == WaitOutcome::timed_out) {
        ShowMessage(NetworkNotWorkMessage());
        // The service may still answer, and then it has handed the goods out.
        answer.Then([code](const ServerResponse& late) { Conclude(code, late, false); });
        co_return;
    }
    Conclude(code, first.response, true);
}

void CouponRedemption::Conclude(const std::string& code, const ServerResponse& response, bool waited) {
    if (!response.IsSuccess()) {
        // A conflict means the code was used before, so the list can show it as used.
        if (response.kind() == protocol::ErrorKind::conflict) Used().insert(code);
        const Failure failure = FailureOf(response);
        if (failure == Failure::expired_token) BackEndAssistant::main().error.Raise(response);
        if (waited) ShowMessage(RefusalOf(response));
        // Only the answer may have been lost: the service then still owes the goods.
        if (failure == Failure::network) MailAssistant::main().SettleEarlierGrants();
        return;
    }
    // The goods are saved together with the grant's id, which ends the service's debt.
    Used().insert(code);
    // The goods are credited before the page opens, which merely displays the returned lines.
    const Rewards lines = CreditGrants(platform::ReadGrants(response));
    LogWithLevels("log_coupon", {{"get_id", code}});
    DisplayRewardPage::Show(lines);
}

}  // namespace ember
