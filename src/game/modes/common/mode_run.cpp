/*
 * Decides whether a run may begin; a zero price passes the amount test.
 */
#include "game/modes/common/mode_run.h"

#include "game/core/true_time.h"

namespace ember {

bool CanStartRun(const Price& ticket) {
    return TrueTime::IsKnown() && ticket.amount >= 0 && ticket.CanBePaid();
}

}  // namespace ember
