#pragma once

#include <stdexcept>

#include "base/service_protocol.h"

namespace ember::backend {

// Thrown to answer a request with an error; whatever the request wrote is undone.
//
// The game decides on the kind alone. The message is a literal and never quotes the request.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, protocol::ErrorKind kind, const char* message)
        : runtime_error(message), status(status), kind(kind) {}

    int status;
    protocol::ErrorKind kind;
};

inline Refusal BadRequest(const char* message) {
    return {400, protocol::ErrorKind::bad_request, message};
}
inline Refusal Forbidden(const char* message) {
    return {403, protocol::ErrorKind::forbidden, message};
}
inline Refusal NotFound(const char* message) {
    return {404, protocol::ErrorKind::not_found, message};
}
inline Refusal Conflict(const char* message) {
    return {409, protocol::ErrorKind::conflict, message};
}
inline Refusal TooLarge(const char* message) {
    return {413, protocol::ErrorKind::too_large, message};
}
inline Refusal Unacceptable(const char* message) {
    return {422, protocol::ErrorKind::rejected, message};
}
inline Refusal TooFast() {
    return {429, protocol::ErrorKind::too_many_requests, "try again later"};
}

}  // namespace ember::backend
