#pragma once

#include <set>
#include <string>

#include "platform/service/service_client.h"

namespace ember::platform {

// What the client remembers between calls: its tokens, the number of its last write, and the
// grants that it has been handed.
class ClientSession {
public:
    ClientSettings settings;

    const std::string& owner_inDate() const { return owner_inDate_; }

    // Completes a call into a request; each write gets the next number.
    protocol::Request MakeRequest(const Call& call);
    const std::string& TokenFor(Call::Kind kind) const;
    void Learn(Call::Kind kind, const ServerResponse& response);

private:
    std::string access_token_;
    std::string refresh_token_;
    std::string owner_inDate_;
    std::int64_t last_sequence_ = 0;
    std::set<std::string> known_grants_;
};

}  // namespace ember::platform
