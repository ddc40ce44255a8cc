#include "game/server/failure.h"

namespace ember {

Failure FailureOf(const platform::ServerResponse& response) {
    using protocol::ErrorKind;
    switch (response.kind()) {
        case ErrorKind::maintenance:
            return Failure::maintenance;
        case ErrorKind::expired_token:
            return Failure::expired_token;
        // A server that is too busy for now is as good as out of reach.
        case ErrorKind::too_many_requests:
        case ErrorKind::unreachable:
        case ErrorKind::timed_out:
            return Failure::network;
        default:
            return response.IsServerError() ? Failure::fatal : Failure::other;
    }
}

}  // namespace ember
