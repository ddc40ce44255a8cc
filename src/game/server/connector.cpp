/*
 * Carries out the guest and the federated sign-in against the service. Each Login first obtains a
 * secret or an identity token, offers it to the service and leaves the result in `connected` and
 * `quit_reason`. An ordinary sign-in ends in Finish, which asks for the server's status, then has
 * the token checked, and only then remembers the login type. Linking a guest takes its own path
 * and sets `connected` itself. The connector does not show a quit reason; BackEndAssistant does so
 * after Login returns.
 */
#include "game/server/connector.h"

#include "base/log.h"
#include "game/server/back_end_assistant.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/ui/message/messages.h"
#include "platform/platform.h"

namespace ember {
namespace {

namespace calls = platform::calls;
using platform::IdentityResult;

// Three logins with a pause of 3 s after the first and the second, so at most 6 s are spent
// pausing; the third failure is reported at once.
constexpr int kGuestLoginAttempts = 3;
constexpr double kGuestRetrySeconds = 3;
// Long enough to pick an account or type a passphrase; a provider that says nothing for longer has failed.
constexpr double kIdentityWaitSeconds = 90;

Future<ServerResponse> Request(platform::Call call) {
    return BackEndAssistant::main().Request(std::move(call));
}

// Written at once: a run that is killed must not come back as a guest, or ask again.
void RememberLoginType(LoginType type) {
    CurrentUser::main().device.login_type = type;
    CurrentUser::main().Save();
}

// A device that cannot give a secret yields nullopt instead of an exception, so Login can end with
// a message.
std::optional<std::string> GuestSecret() {
    try {
        return platform::Current().GuestSecret();
    } catch (const std::exception& problem) {
        LogWarning("A guest cannot sign in on this device: {}", problem.what());
        return std::nullopt;
    }
}

}  // namespace

bool Connector::IsFinalRefusal(const ServerResponse& response) {
    if (response.kind() == protocol::ErrorKind::maintenance) quit_reason = QuitReason::server_off;
    if (response.kind() == protocol::ErrorKind::forbidden) quit_reason = QuitReason::ban;
    // Tests the stored reason, not just this response: a reason set earlier still makes the result
    // true.
    return quit_reason != QuitReason::none;
}

void Connector::Fail(const ServerResponse& response) {
    // A final refusal is not raised as an error, because the player is told of it through
    // `quit_reason`.
    if (!IsFinalRefusal(response)) BackEndAssistant::main().error.Raise(response);
    if (quit_reason != QuitReason::server_off) Online::FALog("login_fail");
}

Routine Connector::Finish(LoginType type) {
    // Asked before the token, so that a closed service or a ban is found out as such and no token
    // check follows.
    const ServerResponse status = co_await Request(calls::ServerStatus());
    if (!status.IsSuccess()) co_return Fail(status);
    connected = co_await BackEndAssistant::main().RefreshToken();
    if (connected) RememberLoginType(type);
}

Routine GuestConnector::Login() {
    const std::optional<std::string> secret = GuestSecret();
    if (!secret) {
        ShowMessage(LoginFailedQuitMessage());
        co_return;
    }

    for (int attempt = 1;; ++attempt) {
        const ServerResponse sign_up = co_await Request(calls::GuestSignUp(*secret, *secret, "SignUp"));
        // A conflict means that the account exists already, the usual case after the first run, so
        // the login goes ahead. Any other failure to sign up ends the attempt without a retry.
        if (!sign_up.IsSuccess() && sign_up.kind() != protocol::ErrorKind::conflict) co_return Fail(sign_up);

        const ServerResponse login = co_await Request(calls::GuestLogin(*secret, *secret, "Login"));
        if (login.IsSuccess()) co_return co_await Finish(LoginType::Guest);
        if (IsFinalRefusal(login) || attempt == kGuestLoginAttempts) co_return Fail(login);
        co_await Seconds(kGuestRetrySeconds);
    }
}

Routine FederatedConnector::Login() {
    // The callback holds a copy of the future and not the connector, so an answer that comes after
    // the wait has ended does no harm to a connector already gone.
    const Future<IdentityResult> answer;
    platform::Current().identity->SignIn(provider(),
                                         [answer](IdentityResult result) { answer.Set(std::move(result)); });
    const std::optional<IdentityResult> answered = co_await WithTimeout(answer, kIdentityWaitSeconds);
    if (!answered) LogWarning("The identity provider gave no answer within {} s", kIdentityWaitSeconds);
    const IdentityResult identity =
        answered.value_or(IdentityResult{.outcome = IdentityResult::Outcome::failed});
    // No answer in time counts as `failed`. An outcome that is neither `signed_in` nor `failed`
    // ends quietly, without a message.
    if (identity.outcome != IdentityResult::Outcome::signed_in) {
        SignOut();
        if (identity.outcome == IdentityResult::Outcome::failed) co_await ExplainIdentityFailure();
        co_return;
    }

    if (custom_to_federation_) {
        co_await ChangeCustomToFederation(identity.token);
    } else {
        co_await AuthorizeFederation(identity.token);
    }
    // The user id is stored only for a sign-in that succeeded.
    if (!connected) co_return;
    CurrentUser::main().session.user_id = identity.email;
    BackEndAssistant::main().CheckUserAuthenticate(identity.token, provider());
}

void FederatedConnector::SignOut() {
    platform::Current().identity->SignOut(provider());
}

platform::IdentityProvider FederatedConnector::provider() const {
    return type_ == LoginType::Apple ? platform::IdentityProvider::Apple : platform::IdentityProvider::Google;
}

// The provider gives no reason, but the service can say whether it is closed.
Routine FederatedConnector::ExplainIdentityFailure() {
    Online::FALog("login_fail");
    // IsFinalRefusal also stores the reason, so maintenance or a ban is shown as such; otherwise
    // the network message appears.
    if (!IsFinalRefusal(co_await Request(calls::ServerStatus()))) ShowMessage(NetworkNotWorkMessage());
}

Routine FederatedConnector::AuthorizeFederation(std::string token) {
    const char* provider_name = type_ == LoginType::Apple ? "apple" : "GOOGLE";
    const ServerResponse response =
        co_await Request(calls::AuthorizeFederation(token, provider(), provider_name));
    if (response.IsSuccess()) co_return co_await Finish(type_);

    if (type_ == LoginType::Apple) LogWarning("Apple sign-in was refused: {}", response.status());
    // A token that the service no longer takes would otherwise be offered at every attempt.
    if (response.kind() == protocol::ErrorKind::wrong_credentials) SignOut();
    Fail(response);
}

Routine FederatedConnector::ChangeCustomToFederation(std::string token) {
    const ServerResponse response = co_await Request(calls::ChangeCustomToFederation(token, provider()));
    // A conflict sets the quit reason but does not return: the login type is remembered and
    // `connected` set, as after a success. Other failures sign out of the provider and leave the
    // login type alone.
    if (response.kind() == protocol::ErrorKind::conflict) {
        quit_reason = QuitReason::custom_to_federation;
    } else if (!response.IsSuccess()) {
        SignOut();
        if (response.kind() == protocol::ErrorKind::forbidden) quit_reason = QuitReason::ban;
        co_return BackEndAssistant::main().error.Raise(response);
    }
    // The link stands whatever becomes of the token check.
    RememberLoginType(type_);
    connected = true;
    co_await BackEndAssistant::main().RefreshToken();
}

}  // namespace ember
