// What a run costs, and how it is paid. A run's ticket is paid together with its result, in one transaction,
// so that a run that is cut short (the game killed, the service out of reach) costs nothing and grants
// nothing, and one that ends costs once and pays once, whatever the service answers meanwhile.
#pragma once

#include <functional>
#include <vector>

#include "game/items/economy/spending.h"

namespace ember {

// Whether a run can begin: the server's time is known, so that the mode's clock can run, and the tickets are
// there. A refusal takes nothing.
bool CanStartRun(const Price& ticket);

// Keeps the ticket of the run that is about to begin, for SettleRun. A mode without a ticket holds a zero
// price, Price{}.
void HoldTicket(const Price& ticket);

// Pays the held ticket, runs `credit` and saves the inventory with `records`, all at once, then forgets the
// ticket. False, with nothing changed, when the ticket can no longer be paid.
bool SettleRun(const std::function<void()>& credit, std::vector<RowUpdate> records);

}  // namespace ember
