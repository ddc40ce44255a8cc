#pragma once

#include <chrono>
#include <future>

#include "base/service_protocol.h"

namespace ember::platform {

// Carries requests to a game service. It is used from the main thread only.
class Transport {
public:
    virtual ~Transport() = default;

    // Starts an exchange that may be given up after `limit`. A lost reply never becomes ready.
    virtual std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) = 0;

    // How long the service may hold a request open (protocol::kHeldOperation) without holding up the others
    // or the caller: none for a transport without a thread, or one that reaches a service that answers at
    // once.
    virtual std::chrono::seconds LongestHold() const { return std::chrono::seconds(0); }

    // Gives a transport without a thread of its own the chance to make progress.
    virtual void Poll() {}

    // Holds the caller until the reply is ready (true), for no longer than `limit`.
    virtual bool Wait(const std::future<protocol::Reply>& reply, std::chrono::milliseconds limit) {
        return reply.wait_for(limit) == std::future_status::ready;
    }
};

}  // namespace ember::platform
