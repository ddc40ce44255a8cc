#pragma once

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <string>

namespace ember::platform {

struct TransferLimits {
    std::size_t most_bytes = 0;
    std::chrono::milliseconds time{};
    // Asked now and then; true abandons the transfer.
    std::function<bool()> stopped;
};

// Performs the request that `curl` is set up for, on this thread, and appends the reply's body to `body`.
CURLcode Transfer(CURL* curl, std::string& body, const TransferLimits& limits);

}  // namespace ember::platform
