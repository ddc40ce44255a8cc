#pragma once

#include <stdexcept>

namespace ember::backend {

// Thrown to answer a request with an error; whatever the request wrote is undone.
//
// The game tells errors apart by words in them ("serverStatus", "accessToken", "client_date",
// "Gateway", "time"), so both texts are literals and never quote the request.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, const char* error_code, const char* message)
        : runtime_error(message), status(status), error_code(error_code) {}

    int status;
    const char* error_code;
};

inline Refusal BadRequest(const char* message) {
    return {400, "BadParameterException", message};
}
inline Refusal Forbidden(const char* message) {
    return {403, "ForbiddenException", message};
}
inline Refusal NotFound(const char* message) {
    return {404, "NotFoundException", message};
}
inline Refusal Conflict(const char* message) {
    return {409, "DuplicatedException", message};
}
inline Refusal TooLarge(const char* message) {
    return {413, "TooLargeException", message};
}
inline Refusal Unacceptable(const char* message) {
    return {422, "RejectedException", message};
}
inline Refusal TooFast() {
    return {429, "TooManyRequestsException", "try again later"};
}

}  // namespace ember::backend
