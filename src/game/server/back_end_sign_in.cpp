/*
 * Signs the player in through a connector and keeps the access token alive. Login and
 * CustomToFederation both run their connector through Connect, which holds `signing_in_` so that
 * one sign-in runs at a time. The connectors in turn call RefreshToken once the service has
 * accepted them. Token checks share `refreshing_` and `token_alive_`, so callers that overlap get
 * one common result.
 */
#include "base/log.h"
#include "base/scope_guard.h"
#include "game/core/true_time.h"
#include "game/server/back_end_assistant.h"
#include "game/server/failure.h"
#include "game/server/profile_assistant.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

bool IsFederated(LoginType type) {
    return type == LoginType::Google || type == LoginType::Apple;
}

// `none` shows nothing. A closed service is told through the `closed` signal, the other reasons by
// a message.
void ShowQuitReason(QuitReason reason) {
    if (reason == QuitReason::ban) ShowMessage(BanUserQuitMessage());
    if (reason == QuitReason::server_off) BackEndAssistant::main().closed.Raise();
    if (reason == QuitReason::custom_to_federation) ShowMessage(FederationQuitMessage());
}

}  // namespace

Task<bool> BackEndAssistant::Login(LoginType type) {
    if (signing_in_) co_return false;
    if (type == LoginType::Guest) {
        connector = std::make_shared<GuestConnector>();
    } else if (IsFederated(type)) {
        connector = std::make_shared<FederatedConnector>(type, false);
    } else {
        co_return false;
    }
    co_return co_await Connect(connector);
}

Task<bool> BackEndAssistant::CustomToFederation(LoginType type) {
    if (signing_in_ || !IsFederated(type)) co_return false;
    const auto link = std::make_shared<FederatedConnector>(type, true);
    // The guest's connector is replaced only once the link has succeeded; after a failure it stays
    // in place.
    if (co_await Connect(link)) connector = link;
    co_return link->connected;
}

Task<bool> BackEndAssistant::Connect(std::shared_ptr<Connector> candidate) {
    const auto busy = RaiseFlag(signing_in_);
    co_await candidate->Login();
    ShowQuitReason(candidate->quit_reason);
    co_return candidate->connected;
}

Task<bool> BackEndAssistant::RefreshToken() {
    return CheckOrRenewToken(true);
}

Task<bool> BackEndAssistant::RenewToken() {
    return CheckOrRenewToken(false);
}

Task<bool> BackEndAssistant::CheckOrRenewToken(bool check_first) {
    // A later caller sends no request of its own: it waits for the running one and takes its
    // result.
    if (refreshing_) {
        co_await Until([this] { return !refreshing_; });
        co_return token_alive_;
    }
    const auto busy = RaiseFlag(refreshing_);

    // Without a check this stays empty, and the renewal below relies on an empty response not
    // counting as a success.
    ServerResponse response;
    if (check_first) response = co_await Request(platform::calls::CheckAccessToken());
    const bool was_alive = response.IsSuccess();
    if (!was_alive) response = co_await Request(platform::calls::RefreshToken());
    token_alive_ = response.IsSuccess();

    Ticks& refresh_token_time = ProfileAssistant::main().refresh_token_time;
    if (token_alive_) {
        refresh_token_time = TrueTime::NowLocal();
        LogDebug("The access token {} at {}", was_alive ? "is still good" : "was renewed",
                 FormatTime(refresh_token_time, "yyyy-MM-dd HH:mm:ss"));
        co_return true;
    }
    LogWarning("The access token could not be renewed; it was last renewed at {}",
               FormatTime(refresh_token_time, "yyyy-MM-dd HH:mm:ss"));
    const Failure failure = FailureOf(response);
    // A network failure, for example, is only raised here. An expired token or a failure of kind
    // `other` stops play, and the message is shown only if StopPlay returns true.
    if (failure != Failure::expired_token && failure != Failure::other) {
        error.Raise(response);
    } else if (StopPlay()) {
        // The session is over for good, and play that cannot be saved must not go on.
        ShowMessage(response.kind() == protocol::ErrorKind::session_gone ? SignedInElsewhereMessage()
                                                                         : LoginFailedQuitMessage());
    }
    co_return false;
}

// Whatever the dead token kept from being saved goes out as soon as there is a new one.
Routine BackEndAssistant::RecoverToken() {
    // The changes are looked at after the token's answer, so those made during the wait go out
    // too. Sent as a retry, a network failure is not raised again.
    if (co_await RefreshToken() && HasUnconfirmedChanges()) SendUnconfirmed(true);
}

void BackEndAssistant::CheckUserAuthenticate(const std::string& token, platform::FederationType type) {
    // Nobody waits for this answer; it is only logged.
    Request(platform::calls::CheckFederatedUser(token, type)).Then([](const ServerResponse& response) {
        LogDebug("The federated account was checked: {}", response.status());
    });
}

}  // namespace ember
