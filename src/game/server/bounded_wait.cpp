/*
 * Sorts an answer into ok, failed or timed_out; a wait that ran out and a reply of kind
 * `timed_out` end alike, with an empty response.
 */
#include "game/server/bounded_wait.h"

namespace ember {

Task<BoundedAnswer> BoundedWait(Future<ServerResponse> answer, double seconds) {
    const std::optional<ServerResponse> response = co_await WithTimeout(answer, seconds);
    if (!response || response->kind() == protocol::ErrorKind::timed_out)
        co_return BoundedAnswer{WaitOutcome::timed_out, {}};
    co_return BoundedAnswer{response->IsSuccess() ? WaitOutcome::ok : WaitOutcome::failed, *response};
}

}  // namespace ember
