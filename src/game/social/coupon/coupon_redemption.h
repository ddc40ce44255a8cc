#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "platform/service/server_response.h"

namespace ember {

// Redeems a code on the service and credits what it gives. It runs on the page system, so closing a page
// cannot part the code from its goods; while one redemption is under way, another is ignored.
class CouponRedemption {
public:
    // After this long the player is told of a failure and may try again; an answer that comes later still
    // pays.
    static constexpr double kPatienceSeconds = 25;

    // Whether the code is on its way. An empty one is answered at once, and one asked for while another is
    // on its way is not sent.
    static bool Start(std::string code);
    static bool busy();
    // The service has paid this code to this account, or said that it had, since the game started. It is
    // still the service that decides: such a code may be asked for again, and is then refused.
    static bool used(const std::string& code);

private:
    static Routine Redeem(std::string code);
    static void Conclude(const std::string& code, const platform::ServerResponse& response, bool waited);
};

}  // namespace ember
