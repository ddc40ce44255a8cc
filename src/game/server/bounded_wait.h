// A wait for the service that always ends, and says how:
//
//     const BoundedAnswer answer = co_await BoundedWait(gateway.Request(call));
//     if (answer.outcome != WaitOutcome::ok) ...
#pragma once

#include "engine/routine/future.h"
#include "game/server/back_end_assistant.h"

namespace ember {

enum class WaitOutcome { ok, failed, timed_out };

struct BoundedAnswer {
    WaitOutcome outcome = WaitOutcome::timed_out;
    // Empty when it timed out.
    ServerResponse response;

    bool ok() const { return outcome == WaitOutcome::ok; }
};

// The gateway's own bound unless a shorter one is given. A request that the gateway gave up on counts as
// timed out.
inline constexpr double kBoundedWaitSeconds = BackEndAssistant::kAnswerLimit.count();

Task<BoundedAnswer> BoundedWait(Future<ServerResponse> answer, double seconds = kBoundedWaitSeconds);

}  // namespace ember
