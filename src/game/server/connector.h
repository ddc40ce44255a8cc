#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "game/server/login_type.h"
#include "platform/identity.h"
#include "platform/service/server_response.h"

namespace ember {

// Why a sign-in leaves the player no choice but to quit.
enum class QuitReason {
    none,
    custom_to_federation,  // The identity to be linked owns another account already.
    ban,
    server_off,
};

// One way of signing in to the game service.
class Connector {
public:
    virtual ~Connector() = default;

    // Always ends; `connected` and `quit_reason` then tell how it went.
    virtual Routine Login() = 0;
    // Signs out of the identity provider, if there is one.
    virtual void SignOut() {}

    bool connected = false;
    QuitReason quit_reason = QuitReason::none;

protected:
    // Sets `quit_reason` when the answer is a ban or maintenance.
    bool IsFinalRefusal(const platform::ServerResponse& response);
    void Fail(const platform::ServerResponse& response);
    // The steps after the service has accepted a sign-in.
    Routine Finish(LoginType type);
};

// Signs in to the account that this device's secret opens, creating it the first time.
class GuestConnector final : public Connector {
public:
    Routine Login() override;
};

// Signs in with a Google or Apple identity or, with `custom_to_federation`, links the signed-in guest to it.
class FederatedConnector final : public Connector {
public:
    FederatedConnector(LoginType type, bool custom_to_federation)
        : type_(type), custom_to_federation_(custom_to_federation) {}

    Routine Login() override;
    void SignOut() override;

private:
    platform::IdentityProvider provider() const;
    Routine ExplainIdentityFailure();
    Routine AuthorizeFederation(std::string token);
    Routine ChangeCustomToFederation(std::string token);

    LoginType type_;
    bool custom_to_federation_;
};

}  // namespace ember
