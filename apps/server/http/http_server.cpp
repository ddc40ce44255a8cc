#include "apps/server/http/http_server.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>
#include <boost/asio/signal_set.hpp>

#include <csignal>
#include <sstream>
#include <thread>
#include <vector>

#include "apps/server/http/addresses.h"
#include "apps/server/http/connection.h"
#include "base/numbers.h"

namespace ember::backend {
namespace {

using namespace web;

// Taken at once when one arrives, so that a crowd reconnecting is not left in the kernel's queue.
constexpr int kMostAcceptedAtOnce = 512;
// Of the hashing thread, as `nice` counts it.
constexpr int kHashingNiceness = 5;

// As `top -H` and /proc show the thread, so that an operator can tell the writer from the rest.
void NameThisThread(const char* name) {
    pthread_setname_np(pthread_self(), name);
}

tcp::acceptor Listen(asio::io_context& io, const std::string& address) {
    try {
        const std::size_t colon = address.rfind(':');
        const auto port = TryParse<int>(address.substr(colon + 1));
        if (colon == std::string::npos || port < 0 || port > 65535) {
            throw std::runtime_error("expected an IP address and a port");
        }
        std::string host = address.substr(0, colon);
        std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
        return tcp::acceptor(io, tcp::endpoint(asio::ip::make_address(host), *port));
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot listen on " + address + ": " + error.what());
    }
}

}  // namespace

struct HttpServer::Listener {
    Listener(Service& service, const HttpOptions& options)
        : hub{service, options}, acceptor(Listen(*hub.io.front(), options.listen)) {
        acceptor.non_blocking(true);
        asio::post(hub.answering, [] { NameThisThread("writer"); });
        asio::post(hub.hashing, [] {
            NameThisThread("hashing");
            // Behind the writer and the connections within the server's share of the processors: a sign-in
            // may wait a little longer, a save should not. What may wait is bounded by the time that hashes
            // take, waits included.
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHashingNiceness);
        });
        asio::post(hub.checkpoints, [] { NameThisThread("checkpoints"); });
        asio::post(hub.flushing, [] { NameThisThread("flushing"); });
        service.LeaveCheckpoints();
        service.LeaveFlushes();
    }

    // The acceptor and the pause are only used here, one step at a time, and so need no lock.
    void Accept() {
        Hub::Context& home = hub.QuietestContext();
        acceptor.async_accept(home, [this, &home](beast::error_code error, tcp::socket socket) {
            if (error) {
                // Most likely out of descriptors; trying again at once would only spin.
                pause.expires_after(std::chrono::milliseconds(100));
                pause.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            Admit(home, std::move(socket));
            for (int more = 1; more < kMostAcceptedAtOnce; ++more) {
                Hub::Context& next_home = hub.QuietestContext();
                tcp::socket next(next_home);
                if (acceptor.accept(next, error)) break;
                Admit(next_home, std::move(next));
            }
            Accept();
        });
    }

    // One that is turned away is closed once the lock is let go.
    void Admit(Hub::Context& home, tcp::socket socket) {
        beast::error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = AddressGroup(peer.address());
        const Hub::Lock lock(hub.mutex);
        if (!hub.Admits(address)) return;
        socket.set_option(tcp::no_delay(true), error);
        std::make_shared<Connection>(hub, home, std::move(socket), std::move(address))->Start();
    }

    Hub hub;
    tcp::acceptor acceptor;
    asio::steady_timer pause{*hub.io.front()};
    asio::signal_set signals{*hub.io.front()};
};

HttpServer::HttpServer(Service& service, const HttpOptions& options)
    : listener_(std::make_unique<Listener>(service, options)) {
    listener_->Accept();
}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const {
    std::ostringstream url;
    url << "http://" << listener_->acceptor.local_endpoint();
    return url.str();
}

void HttpServer::StopOnTerminationSignals() {
    listener_->signals.add(SIGINT);
    listener_->signals.add(SIGTERM);
    listener_->signals.async_wait([this](beast::error_code, int) { Stop(); });
}

void HttpServer::Run() {
    // All on threads of their own, so that the process keeps its name.
    std::vector<std::jthread> threads;
    for (const auto& context : listener_->hub.io) {
        threads.emplace_back([&io = *context] {
            NameThisThread("connections");
            io.run();
        });
    }
}

void HttpServer::Stop() {
    for (const auto& context : listener_->hub.io) context->stop();
}

}  // namespace ember::backend
