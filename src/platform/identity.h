#pragma once

#include <functional>
#include <string>

#include "platform/service/calls.h"

namespace ember::platform {

using IdentityProvider = FederationType;

struct IdentityResult {
    enum class Outcome { signed_in, cancelled, failed };

    Outcome outcome = Outcome::failed;
    // What the game service accepts as proof of this identity. Never log it.
    std::string token{};
    std::string email{};
};

// Signs the player in with an outside identity provider.
class Identity {
public:
    virtual ~Identity() = default;

    // Calls `done` once, on the main thread. A player who has not signed out is not asked again.
    virtual void SignIn(IdentityProvider provider, std::function<void(IdentityResult)> done) = 0;
    virtual void SignOut(IdentityProvider provider) = 0;
};

}  // namespace ember::platform
