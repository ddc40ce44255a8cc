#include "game/modes/common/mode_ticket.h"

#include <optional>

#include "base/log.h"
#include "game/core/true_time.h"

namespace ember {
namespace {

std::optional<Price> held;

}  // namespace

bool CanStartRun(const Price& ticket) {
    return TrueTime::IsKnown() && ticket.amount >= 0 && ticket.CanBePaid();
}

void HoldTicket(const Price& ticket) {
    held = ticket;
}

bool SettleRun(const std::function<void()>& credit, std::vector<RowUpdate> records) {
    const std::optional<Price> ticket = std::exchange(held, std::nullopt);
    if (!ticket) {
        LogError("a run ended that no ticket had begun");
        return false;
    }
    // A free mode holds a zero price: there is nothing to pay, but the run's records are saved all the same.
    std::vector<Price> payment;
    if (ticket->amount > 0) {
        payment.push_back(*ticket);
        payment.back().when_short = [] { LogError("the ticket of a run was gone at its end"); };
    }
    return Spend(payment, credit, std::move(records));
}

}  // namespace ember
