#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/service.h"

namespace ember::backend {

struct HttpOptions {
    // An IP address and a port; port 0 takes any free one.
    std::string listen = "127.0.0.1:8470";
    // For a request's header, which includes the wait for it between requests, for its body, and for taking
    // the answer.
    std::chrono::milliseconds idle_limit = std::chrono::seconds(10);
    // A proxy in front sets X-Forwarded-For, which then tells where a request came from. Its own connections
    // are not limited by address.
    bool behind_proxy = false;
    int connections_per_address = 64;
    // At the limit, a connection that waits for its player, for a header, a body, to take its answer or in a
    // held poll, makes way for a new one: the one that has waited longest at the address with the most.
    int max_connections = 4096;
    // Sign-ins and sign-ups that may wait for their hash: so many from one network, and so much of the
    // hashing thread's time from all. Beyond that they are answered 429 with a Retry-After.
    int sign_ins_per_network = 4;
    std::chrono::milliseconds sign_in_work{250};
};

// Serves a Service over HTTP, its connections on a few threads. Requests that arrive together share one
// commit, and each player has one of them at a time, so that its others wait behind it and not everyone's;
// one that asks for costly work waits for it in proportion.
class HttpServer {
public:
    // Listens at once. Throws, with a message for the user, when it cannot.
    HttpServer(Service& service, const HttpOptions& options);
    ~HttpServer();

    // As http://127.0.0.1:8470.
    std::string Url() const;
    void StopOnTerminationSignals();
    // Returns after a stop.
    void Run();
    // From any thread.
    void Stop();

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace ember::backend
