/*
 * Runs one prepared libcurl request to its end, gathering the body in Append and asking for a stop
 * in AbortWhenStopped. Both callbacks share a Receiver on Transfer's stack.
 */
#include "platform/service/curl_transfer.h"

namespace ember::platform {
namespace {

struct Receiver {
    std::string& body;
    const TransferLimits& limits;
};

// Returning less than count makes libcurl fail the transfer. With a limit of 10 and 8 bytes held,
// a chunk of 3 is refused whole.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    const auto& [body, limits] = *static_cast<Receiver*>(target);
    if (body.size() + count > limits.most_bytes) return 0;
    body.append(bytes, count);
    return count;
}

int AbortWhenStopped(void* target, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Receiver*>(target)->limits.stopped();
}

}  // namespace

CURLcode Transfer(CURL* curl, std::string& body, const TransferLimits& limits) {
    Receiver receiver{body, limits};
    // libcurl takes 0 as no limit, so callers must pass at least 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &receiver);
    const CURLcode result = curl_easy_perform(curl);
    // The handle outlives the receiver, and may report progress while it closes its connection.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    return result;
}

}  // namespace ember::platform
