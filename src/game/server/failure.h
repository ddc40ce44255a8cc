#pragma once

#include "platform/service/server_response.h"

namespace ember {

// What a failed answer of the game service means for the player.
enum class Failure {
    maintenance,
    expired_token,
    network,
    fatal,  // A fault of the server.
    other,
};

Failure FailureOf(const platform::ServerResponse& response);

}  // namespace ember
