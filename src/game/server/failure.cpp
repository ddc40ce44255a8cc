#include "game/server/failure.h"

#include "base/text.h"

namespace ember {

Failure FailureOf(const platform::ServerResponse& response) {
    const std::string& code = response.error_code();
    const std::string& message = response.message();

    if (Contains(message, "serverStatus")) {
        const bool closed = response.status_code() == "401" && Contains(code, "BadUnauthorizedException");
        return closed ? Failure::maintenance : Failure::other;
    }
    if (Contains(message, "accessToken")) return Failure::expired_token;
    // A server that is too busy for now is as good as out of reach.
    if (response.status_code() == "429" || Contains(code, "HttpRequestException") ||
        Contains(code, "Gateway") || Contains(AsciiLower(code), "time")) {
        return Failure::network;
    }
    if (response.IsServerError() || Contains(message, "client_date")) return Failure::fatal;
    return Failure::other;
}

}  // namespace ember
