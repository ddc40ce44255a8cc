/*
 * Turns calls into requests and learns from their answers. MakeRequest uses up a sequence number
 * for each write, so it must run once per call; Outbox repeats the finished request and renews
 * just its token through TokenFor. Learn stores tokens and grant ids from successful answers, and
 * later requests carry them.
 */
#include "platform/service/client_session.h"

#include "platform/service/grant.h"
#include "platform/service/wire.h"

namespace ember::platform {

using enum Call::Kind;

protocol::Request ClientSession::MakeRequest(const Call& call) {
    protocol::Request request{.operation = call.operation, .token = TokenFor(call.kind), .body = call.body};
    // Starts from call.body, not request.body, so a second add would discard the first; the kinds
    // that use it exclude each other.
    const auto add = [&](const char* member, const wire::Json& value) {
        auto body = wire::Json::parse(call.body);
        body[member] = value;
        request.body = wire::Print(body);
    };
    if (call.kind == write || call.kind == grant) request.sequence = ++last_sequence_;
    if (call.kind == version) add("version", settings.app_version);
    if (call.kind == open_grants) add("except", known_grants_);
    return request;
}

const std::string& ClientSession::TokenFor(Call::Kind kind) const {
    return kind == refresh ? refresh_token_ : access_token_;
}

void ClientSession::Learn(Call::Kind kind, const ServerResponse& response) {
    if (!response.IsSuccess()) return;
    if (kind == sign_in || kind == sign_out) {
        // A sign-out's answer holds none of these, which clears them.
        access_token_ = response.Text("token");
        refresh_token_ = response.Text("refreshToken");
        owner_inDate_ = response.Text("owner_inDate");
    } else if (kind == refresh) {
        access_token_ = response.Text("token");
    } else if (kind == grant || kind == open_grants) {
        // A set, so a grant handed out twice is listed once.
        for (const Grant& handed : ReadGrants(response)) known_grants_.insert(handed.id);
    }
}

}  // namespace ember::platform
