#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "platform/service/transport.h"

namespace ember::platform {

// One blocking round trip to a service. It returns within the limit, and soon after a stop.
using Exchange = std::function<protocol::Reply(const protocol::Request&, std::chrono::milliseconds limit,
                                               const std::stop_token&)>;

enum class Threading {
    // On a thread of its own, so that neither the disk nor the network ever holds a frame.
    worker,
    // Inside Send, so that a run on a simulated clock repeats exactly.
    none,
};

// A transport that runs its exchanges one after another, in the order sent.
std::unique_ptr<Transport> MakeTransport(Exchange exchange, Threading threading);

}  // namespace ember::platform
