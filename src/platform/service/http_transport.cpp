/*
 * Sends protocol requests as HTTP posts through libcurl and turns the outcome into a Reply.
 * MakeHttpTransport checks and trims the address, then wraps HttpExchange objects in transports
 * that call them. An HttpExchange reuses one curl handle, so its calls must not overlap; the
 * transport around it runs them one after another. With a worker, TwoLaneTransport has two
 * exchanges, each with its own handle and thread.
 */
#include "platform/service/http_transport.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/scope_guard.h"
#include "platform/service/curl_transfer.h"

namespace ember::platform {
namespace {

// 64 MiB. A longer body fails the transfer and is reported as kUnreachable.
constexpr std::size_t kMaxReplyBytes = 64 << 20;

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
        // Captures by reference, as headers is still null here; the list is freed on every way
        // out, after the transfer has used it.
        const ScopeGuard free_headers([&] { curl_slist_free_all(headers); });
        // "Expect:" without a value removes libcurl's own header, so a large body does not wait
        // for the server's go-ahead.
        for (const std::string& header :
             {std::string("Content-Type: application/json"), std::string("Expect:"),
              "Authorization: Bearer " + request.token, fmt::format("Sequence: {}", request.sequence)}) {
            headers = curl_slist_append(headers, header.c_str());
        }

        protocol::Reply reply;
        CURL* curl = curl_.get();
        curl_easy_setopt(curl, CURLOPT_URL, fmt::format("{}/v1/{}", url_, request.operation).c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // libcurl keeps this pointer without copying the bytes, so the request must stay unchanged
        // until Transfer returns.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");

        const auto stopped = [&stop] { return stop.stop_requested(); };
        const CURLcode result = Transfer(curl, reply.body, {kMaxReplyBytes, limit, stopped});
        // A body received in part is dropped here and below. A stop also ends as kUnreachable.
        if (result == CURLE_OPERATION_TIMEDOUT) return {protocol::kTimedOut, ""};
        if (result != CURLE_OK) return {protocol::kUnreachable, ""};
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // An HTTP error such as 401 is still CURLE_OK, so it reaches the caller with its body.
        reply.status = static_cast<int>(status);
        return reply;
    }

private:
    std::string url_;
    // Shared because an Exchange is a std::function, which needs a copyable target; copies use the
    // same handle.
    std::shared_ptr<CURL> curl_;
};

// The server may hold a chat poll open for a while, so it goes on a connection and a thread of its own, and
// everything else goes on past it.
class TwoLaneTransport : public Transport {
public:
    explicit TwoLaneTransport(const std::string& url)
        : main_(MakeTransport(HttpExchange(url), Threading::worker)),
          held_(MakeTransport(HttpExchange(url), Threading::worker)) {}

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        // Sending order holds within a lane, not between the two.
        Transport& lane = request.operation == protocol::kHeldOperation ? *held_ : *main_;
        return lane.Send(std::move(request), limit);
    }

    std::chrono::seconds LongestHold() const override {
        return std::chrono::seconds(protocol::kLongestHoldSeconds);
    }

private:
    std::unique_ptr<Transport> main_;
    std::unique_ptr<Transport> held_;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(std::string url, Threading threading) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("A server's address must start with http:// or https://");
    }
    while (url.ends_with('/')) url.pop_back();
    if (threading == Threading::worker) return std::make_unique<TwoLaneTransport>(url);
    // Here a held request shares the exchange with the rest and blocks inside Send.
    return MakeTransport(HttpExchange(std::move(url)), threading);
}

}  // namespace ember::platform
