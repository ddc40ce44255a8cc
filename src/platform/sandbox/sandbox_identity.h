#pragma once

#include <filesystem>

#include "platform/identity.h"
#include "platform/prompts.h"
#include "platform/secret_file.h"

namespace ember::platform {

class ServerResponse;
class ServiceClient;

// Stands in for both identity providers: the player types an address and a passphrase, and the
// game service checks them. The token it gives is remembered until the player signs out; the
// passphrase is never stored.
class SandboxIdentity final : public Identity {
public:
    SandboxIdentity(ServiceClient& service, const Prompts& prompts, std::filesystem::path folder)
        : service_(service), prompts_(prompts), folder_(std::move(folder)) {}

    void SignIn(IdentityProvider provider, std::function<void(IdentityResult)> done) override;
    void SignOut(IdentityProvider provider) override;

private:
    using Done = std::function<void(IdentityResult)>;

    SecretFile Memory(IdentityProvider provider) const;
    std::optional<IdentityResult> Recall(IdentityProvider provider) const;
    void Ask(IdentityQuestion question, Done done);
    void OnChecked(IdentityQuestion question, const ServerResponse& response, Done done);

    ServiceClient& service_;
    const Prompts& prompts_;
    std::filesystem::path folder_;
};

}  // namespace ember::platform
