#include "apps/server/http/http_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <csignal>
#include <optional>
#include <tuple>

#include "base/numbers.h"
#include "base/text.h"

namespace ember::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using protocol::Reply;

constexpr int kMaxConnections = 4096;
constexpr std::size_t kMaxHeaderBytes = 8 << 10;
// Shared by the large requests, and again by the large replies. It bounds what slow senders and slow readers
// can make us hold.
constexpr std::size_t kLargeBodyBudget = 48 << 20;

class Connection;

// What all connections share.
struct Hub {
    Service& service;
    std::chrono::milliseconds idle_limit;
    bool behind_proxy;
    int connections = 0;
    std::size_t large_request_bytes = 0;
    std::size_t large_reply_bytes = 0;
    // After the counters, because the connections that it still holds count themselves out.
    asio::io_context io{1};
    // Hashes passphrases, which would hold up everyone else's requests. After the context, which it posts to.
    asio::thread_pool hashing{1};
    std::vector<protocol::Request> requests{};
    std::vector<std::shared_ptr<Connection>> askers{};
    std::vector<std::shared_ptr<PassphraseCheck>> checks{};

    void Submit(protocol::Request request, std::shared_ptr<Connection> asker, const std::string& peer);
    void Enqueue(protocol::Request request, std::shared_ptr<Connection> asker,
                 std::shared_ptr<PassphraseCheck> check);
    void AnswerAll();
};

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

// The rest of the text; none unless it has that start.
std::optional<std::string> After(std::string_view start, beast::string_view text) {
    if (!View(text).starts_with(start)) return std::nullopt;
    return std::string(View(text).substr(start.size()));
}

// Reads a request, waits for its reply, writes it, and starts over. It lives as long as one of
// these steps holds it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Hub& hub, tcp::socket socket) : hub_(hub), stream_(std::move(socket)) { ++hub_.connections; }

    ~Connection() {
        --hub_.connections;
        ReleaseBodies();
    }

    void ReadHeader() {
        parser_.emplace();
        parser_->header_limit(kMaxHeaderBytes);
        parser_->body_limit(protocol::kMaxRequestBytes);
        stream_.expires_after(hub_.idle_limit);
        http::async_read_header(stream_, buffer_, *parser_, Then(&Connection::ReadBody));
    }

    void Write(Reply reply, bool may_keep_alive = true) {
        ReleaseBodies();
        hub_.large_reply_bytes += reply_bytes_ = LargeBytes(reply.body.size());
        response_ = {};
        response_.result(reply.status);
        response_.keep_alive(may_keep_alive && parser_->keep_alive());
        response_.set(http::field::content_type, "application/json");
        response_.set(http::field::cache_control, "no-store");
        response_.body() = std::move(reply.body);
        response_.prepare_payload();
        stream_.expires_after(hub_.idle_limit);
        http::async_write(stream_, response_, Then(&Connection::Continue));
    }

private:
    using Completion = std::function<void(beast::error_code, std::size_t)>;

    Completion Then(void (Connection::*step)()) {
        return [self = shared_from_this(), step](beast::error_code error, std::size_t) {
            if (error) return self->Fail(error);
            (*self.*step)();
        };
    }

    // What could not be parsed gets an answer; silence and broken sockets just end the connection.
    void Fail(beast::error_code error) {
        if (error == http::error::end_of_stream) return;
        if (error == http::error::body_limit || error == http::error::header_limit) return RefuseSize();
        if (error.category() == make_error_code(http::error::bad_method).category()) {
            Write(ErrorReply(400, "BadParameterException", "the request is not valid HTTP"), false);
        }
    }

    void RefuseSize() { Write(ErrorReply(413, "TooLargeException", "the request is too large"), false); }

    void ReadBody() {
        if (parser_->is_done()) return Route();
        const std::size_t size = parser_->content_length().value_or(protocol::kMaxRequestBytes);
        if (size > protocol::kMaxRequestBytes) return RefuseSize();
        if (hub_.large_request_bytes + LargeBytes(size) > kLargeBodyBudget) {
            return Write(ErrorReply(429, "TooManyRequestsException", "try again later"), false);
        }
        hub_.large_request_bytes += request_bytes_ = LargeBytes(size);
        stream_.expires_after(hub_.idle_limit);
        http::async_read(stream_, buffer_, *parser_, Then(&Connection::Route));
    }

    void Route() {
        auto& message = parser_->get();
        if (message.method() == http::verb::get && message.target() == "/health") {
            // A real request, so that it shows whether the database answers too.
            return hub_.Submit({.operation = "time", .body = "{}"}, shared_from_this(), "");
        }
        auto operation = After("/v1/", message.target());
        if (message.method() != http::verb::post || !operation) {
            return Write(ErrorReply(404, "NotFoundException", "no such operation"), false);
        }
        hub_.Submit({.operation = std::move(*operation),
                     .token = After("Bearer ", message[http::field::authorization]).value_or(""),
                     .sequence = TryParse<std::int64_t>(View(message["Sequence"])).value_or(0),
                     .body = std::move(message.body())},
                    shared_from_this(), Peer());
    }

    // The proxy in front adds the address that it was asked from last.
    std::string Peer() {
        if (hub_.behind_proxy) {
            const std::string_view forwarded = View(parser_->get()["X-Forwarded-For"]);
            const std::string_view last = forwarded.substr(forwarded.rfind(',') + 1);
            if (!Trim(last).empty()) return std::string(Trim(last));
        }
        beast::error_code error;
        return stream_.socket().remote_endpoint(error).address().to_string();
    }

    void Continue() {
        std::string().swap(response_.body());
        ReleaseBodies();
        if (response_.keep_alive()) ReadHeader();
    }

    void ReleaseBodies() {
        hub_.large_request_bytes -= std::exchange(request_bytes_, 0);
        hub_.large_reply_bytes -= std::exchange(reply_bytes_, 0);
    }

    Hub& hub_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{2 * kMaxHeaderBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    std::size_t request_bytes_ = 0;
    std::size_t reply_bytes_ = 0;
};

void Hub::Submit(protocol::Request request, std::shared_ptr<Connection> asker, const std::string& peer) {
    auto check = service.Prepare(request, peer);
    if (!check) return Enqueue(std::move(request), std::move(asker), nullptr);
    asio::post(
        hashing,
        [this,
         job = std::make_shared<
             std::tuple<protocol::Request, std::shared_ptr<Connection>, std::shared_ptr<PassphraseCheck>>>(
             std::move(request), std::move(asker), std::move(check))] {
            std::get<2>(*job)->Run();
            asio::post(io, [this, job] {
                auto& [request, asker, check] = *job;
                Enqueue(std::move(request), std::move(asker), std::move(check));
            });
        });
}

void Hub::Enqueue(protocol::Request request, std::shared_ptr<Connection> asker,
                  std::shared_ptr<PassphraseCheck> check) {
    if (requests.empty()) asio::post(io, [this] { AnswerAll(); });
    requests.push_back(std::move(request));
    askers.push_back(std::move(asker));
    checks.push_back(std::move(check));
}

void Hub::AnswerAll() {
    std::vector<Reply> replies = service.HandleAll(
        std::exchange(requests, {}), kLargeBodyBudget - large_reply_bytes, std::exchange(checks, {}));
    const auto waiting = std::exchange(askers, {});
    for (std::size_t i = 0; i < replies.size(); ++i) waiting[i]->Write(std::move(replies[i]));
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
        : hub{service, options.idle_limit, options.behind_proxy}, acceptor(Listen(hub.io, options.listen)) {}

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) {
                // Most likely out of descriptors; trying again at once would only spin.
                pause.expires_after(std::chrono::milliseconds(100));
                pause.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            if (hub.connections < kMaxConnections) {
                socket.set_option(tcp::no_delay(true), error);
                std::make_shared<Connection>(hub, std::move(socket))->ReadHeader();
            }
            Accept();
        });
    }

    Hub hub;
    tcp::acceptor acceptor;
    asio::steady_timer pause{hub.io};
    asio::signal_set signals{hub.io};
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
    listener_->hub.io.run();
}

void HttpServer::Stop() {
    listener_->hub.io.stop();
}

}  // namespace ember::backend
