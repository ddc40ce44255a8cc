#include "platform/service/http_transport.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

#include "base/scope_guard.h"

namespace ember::platform {
namespace {

constexpr std::size_t kMaxReplyBytes = 64 << 20;

std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxReplyBytes) return 0;
    body.append(bytes, count);
    return count;
}

int AbortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested();
}

// Redirects are not followed, so a token only ever goes to the address that the player gave.
class HttpExchange {
public:
    explicit HttpExchange(std::string url)
        : url_(std::move(url)), curl_(curl_easy_init(), curl_easy_cleanup) {
        if (!curl_) throw std::runtime_error("libcurl cannot start");
    }

    protocol::Reply operator()(const protocol::Request& request, std::chrono::milliseconds limit,
                               const std::stop_token& stop) const {
        curl_slist* headers = nullptr;
        const ScopeGuard free_headers([&] { curl_slist_free_all(headers); });
        for (const std::string& header :
             {std::string("Content-Type: application/json"), std::string("Expect:"),
              "Authorization: Bearer " + request.token, fmt::format("Sequence: {}", request.sequence)}) {
            headers = curl_slist_append(headers, header.c_str());
        }

        protocol::Reply reply;
        CURL* curl = curl_.get();
        curl_easy_setopt(curl, CURLOPT_URL, fmt::format("{}/v1/{}", url_, request.operation).c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limit.count()));
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply.body);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopped);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);

        const CURLcode result = curl_easy_perform(curl);
        if (result == CURLE_OPERATION_TIMEDOUT) return {protocol::kTimedOut, ""};
        if (result != CURLE_OK) return {protocol::kUnreachable, ""};
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        return reply;
    }

private:
    std::string url_;
    std::shared_ptr<CURL> curl_;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string url, Threading threading) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("A server's address must start with http:// or https://");
    }
    while (url.ends_with('/')) url.pop_back();
    return MakeTransport(HttpExchange(std::move(url)), threading);
}

}  // namespace ember::platform
