#pragma once

#include <fmt/format.h>
#include <limits>
#include <list>
#include <optional>

#include "platform/service/service_client.h"
#include "platform/service/transport.h"

namespace ember {

// Stands between the client and a transport without a thread, and spoils chosen requests.
class FaultTransport : public platform::Transport {
public:
    enum class Fault {
        none,
        drop_request,   // The service never sees it.
        drop_answer,    // The service applies it, but the answer is lost.
        delay,          // It reaches the service kDelay late.
        error,          // It is answered 500 without being applied.
        refuse,         // It is answered 413 without being applied.
        offline,        // It fails at once.
        maintenance,    // It is answered as by a server closed for maintenance.
        expired_token,  // It is answered as if the access token had expired.
    };

    static constexpr int kAll = std::numeric_limits<int>::max();
    static constexpr std::chrono::seconds kDelay{5};

    // By the name that a script uses.
    static std::optional<Fault> FindFault(std::string_view name) {
        if (name == "none") return Fault::none;
        if (name == "drop-request") return Fault::drop_request;
        if (name == "drop-answer") return Fault::drop_answer;
        if (name == "delay") return Fault::delay;
        if (name == "error") return Fault::error;
        if (name == "refuse") return Fault::refuse;
        if (name == "offline") return Fault::offline;
        if (name == "maintenance") return Fault::maintenance;
        if (name == "expired-token") return Fault::expired_token;
        return std::nullopt;
    }

    FaultTransport(platform::Transport& inner, platform::ServiceClient::Clock clock)
        : inner_(inner), clock_(std::move(clock)) {}

    // After `skip` more requests, `count` of them meet the fault. The client's repeats count too. With an
    // `operation`, the requests of all others pass uncounted.
    void Inject(Fault fault, int skip = 0, int count = kAll, std::string operation = {}) {
        operation_ = std::move(operation);
        fault_ = fault;
        skip_ = skip;
        count_ = count;
    }

    // The requests that have been sent, spoilt or not, of the operation if one was given.
    int sent() const { return sent_; }

    // Whether the next request would find no network.
    bool IsOffline() const { return fault_ == Fault::offline && skip_ == 0 && count_ > 0; }

    std::future<protocol::Reply> Send(protocol::Request request, std::chrono::milliseconds limit) override {
        switch (NextFault(request)) {
            case Fault::none:
                return inner_.Send(std::move(request), limit);
            case Fault::drop_answer:
                inner_.Send(std::move(request), limit);
                [[fallthrough]];
            case Fault::drop_request:
                return lost_.emplace_back().get_future();
            case Fault::delay:
                delayed_.push_back({std::move(request), limit, clock_() + kDelay, {}});
                return delayed_.back().reply.get_future();
            case Fault::error:
                return Refused(500, protocol::ErrorKind::server_fault, "injected fault");
            case Fault::refuse:
                return Refused(413, protocol::ErrorKind::too_large, "refused");
            case Fault::maintenance:
                return Refused(401, protocol::ErrorKind::maintenance, "closed for maintenance");
            case Fault::expired_token:
                return Refused(401, protocol::ErrorKind::expired_token, "the access token has expired");
            case Fault::offline:
                break;
        }
        return Ready({protocol::kUnreachable, ""});
    }

    void Poll() override { ReleaseUntil(clock_()); }

    // The simulated clock stands still during a wait, so whatever would arrive meanwhile arrives now.
    bool Wait(const std::future<protocol::Reply>& reply, std::chrono::milliseconds limit) override {
        ReleaseUntil(clock_() + limit);
        return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

private:
    struct Delayed {
        protocol::Request request;
        std::chrono::milliseconds limit;
        std::chrono::milliseconds due;
        std::promise<protocol::Reply> reply;
    };

    // The message is a literal, so it needs no escaping.
    static std::future<protocol::Reply> Refused(int status, protocol::ErrorKind kind,
                                                std::string_view message) {
        return Ready({status, fmt::format(R"({{"errorCode": "{}", "message": "{}"}})",
                                          protocol::ErrorCodeOf(kind), message)});
    }

    static std::future<protocol::Reply> Ready(protocol::Reply reply) {
        std::promise<protocol::Reply> promise;
        promise.set_value(std::move(reply));
        return promise.get_future();
    }

    Fault NextFault(const protocol::Request& request) {
        if (!operation_.empty() && request.operation != operation_) return Fault::none;
        ++sent_;
        if (skip_ > 0) {
            --skip_;
            return Fault::none;
        }
        if (count_ <= 0) return Fault::none;
        --count_;
        return fault_;
    }

    void ReleaseUntil(std::chrono::milliseconds time) {
        for (; !delayed_.empty() && delayed_.front().due <= time; delayed_.pop_front()) {
            Delayed& late = delayed_.front();
            late.reply.set_value(inner_.Send(std::move(late.request), late.limit).get());
        }
    }

    platform::Transport& inner_;
    platform::ServiceClient::Clock clock_;
    Fault fault_ = Fault::none;
    std::string operation_;
    int skip_ = 0;
    int count_ = 0;
    int sent_ = 0;
    std::list<Delayed> delayed_;
    // Kept, because a dropped promise would make its reply ready.
    std::list<std::promise<protocol::Reply>> lost_;
};

}  // namespace ember
