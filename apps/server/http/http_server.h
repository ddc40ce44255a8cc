#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/service.h"

namespace ember::backend {

struct HttpOptions {
    // An IP address and a port; port 0 takes any free one.
    std::string listen = "127.0.0.1:8470";
    // For a request's header, for its body, and for taking the answer.
    std::chrono::milliseconds idle_limit = std::chrono::seconds(30);
    // A proxy in front sets X-Forwarded-For, which then tells where a request came from.
    bool behind_proxy = false;
};

// Serves a Service over HTTP on one thread. Requests that arrive together share one commit.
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
