#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "base/ticks.h"
#include "platform/service/exchange_transport.h"

namespace ember {

struct ServiceLink {
    // The address of an `emberstride-server`; when empty, the service runs inside this program.
    std::string server;
    platform::Threading threading = platform::Threading::worker;

    // For the embedded service. With a worker thread, that thread reads the clock.
    std::filesystem::path data;
    std::filesystem::path content;
    std::function<Ticks()> utc_clock = SystemUtcNow;
    std::uint64_t seed = 0;
};

// Opens the way to the game service; an embedded one lives as long as the transport. Throws, with
// a message for the user, when the folder is in use, its database is unfit or the address is bad.
std::unique_ptr<platform::Transport> OpenService(const ServiceLink& link);

}  // namespace ember
