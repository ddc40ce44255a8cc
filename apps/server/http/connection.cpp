#include "apps/server/http/connection.h"

#include <fmt/format.h>
#include <boost/asio/write.hpp>

#include <array>
#include <iterator>
#include <string_view>

#include "apps/server/http/addresses.h"
#include "base/numbers.h"
#include "base/text.h"

namespace ember::backend::web {
namespace {

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

// The rest of the text; none unless it has that start.
std::optional<std::string> After(std::string_view start, beast::string_view text) {
    if (!View(text).starts_with(start)) return std::nullopt;
    return std::string(View(text).substr(start.size()));
}

}  // namespace

Connection::Connection(Hub& hub, Hub::Context& home, tcp::socket socket, std::string address)
    : hub_(hub), home_(home), stream_(std::move(socket)), address_(std::move(address)) {
    ++home_.connections;
    ++hub_.connections;
    ++hub_.connections_by_address[address_];
}

Connection::~Connection() {
    --home_.connections;
    const Hub::Lock lock(hub_.mutex);
    --hub_.connections;
    if (--hub_.connections_by_address[address_] == 0) hub_.connections_by_address.erase(address_);
    StopWaiting();
    ReleaseBodies();
}

void Connection::Start() {
    StartWaiting();
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
}

void Connection::Count(const Reply& reply) {
    ReleaseBodies();
    StartWaiting();
    hub_.large_replies.Take(reply_bytes_ = LargeBytes(reply.Body().size()));
}

void Connection::Post(Reply reply, bool may_keep_alive) {
    asio::post(stream_.get_executor(),
               [self = shared_from_this(), reply = std::move(reply), may_keep_alive]() mutable {
                   self->Write(std::move(reply), may_keep_alive);
               });
}

void Connection::WatchWhileHeld(std::weak_ptr<Hold> hold) {
    StartWaiting();
    asio::post(stream_.get_executor(), [self = shared_from_this(), hold = std::move(hold)] {
        self->stream_.socket().async_wait(tcp::socket::wait_read, [self, hold](beast::error_code error) {
            beast::error_code ignored;
            // Bytes to read would be a request sent before the answer, which waits for it.
            if (!error && self->stream_.socket().available(ignored) > 0) return;
            const Hub::Lock lock(self->hub_.mutex);
            if (const std::shared_ptr<Hold> held = hold.lock()) self->hub_.Forget(*held);
        });
    });
}

void Connection::Drop() {
    StopWaiting();
    asio::post(stream_.get_executor(), [self = shared_from_this()] {
        beast::error_code ignored;
        self->stream_.socket().close(ignored);
        self->pause_.cancel();
    });
}

void Connection::ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(protocol::kMaxRequestBytes);
    stream_.expires_after(hub_.options.idle_limit);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                if (error) return self->Fail(error);
                                self->ReadBody();
                            });
}

void Connection::Write(Reply reply, bool may_keep_alive) {
    // The header is written here, into a buffer that the connection keeps, since it is always the same
    // but for three values.
    is_kept_alive_ = may_keep_alive && parser_->keep_alive();
    const auto status = static_cast<http::status>(reply.status);
    header_.clear();
    fmt::format_to(std::back_inserter(header_), "HTTP/1.1 {} {}\r\n{}", reply.status,
                   View(http::obsolete_reason(status)), is_kept_alive_ ? "" : "Connection: close\r\n");
    if (reply.retry_after_seconds > 0)
        fmt::format_to(std::back_inserter(header_), "Retry-After: {}\r\n", reply.retry_after_seconds);
    fmt::format_to(std::back_inserter(header_),
                   "Content-Type: application/json\r\nCache-Control: no-store\r\nContent-Length: {}\r\n\r\n",
                   reply.Body().size());
    // Bytes shared with other answers are kept by their owner until they are written.
    body_ = std::move(reply.body);
    shared_body_ = std::move(reply.shared_body);
    const std::string_view body = shared_body_ ? std::string_view(*shared_body_) : body_;
    stream_.expires_after(hub_.options.idle_limit);
    asio::async_write(
        stream_,
        std::array<asio::const_buffer, 2>{asio::buffer(header_), asio::buffer(body.data(), body.size())},
        Then(&Connection::Continue));
}

Connection::Completion Connection::Then(void (Connection::*step)()) {
    return [self = shared_from_this(), step](beast::error_code error, std::size_t) {
        if (error) return self->Fail(error);
        (*self.*step)();
    };
}

void Connection::Fail(beast::error_code error) {
    if (error == http::error::end_of_stream) return;
    if (error == http::error::body_limit || error == http::error::header_limit) return RefuseSize();
    if (error.category() == make_error_code(http::error::bad_method).category()) {
        Refuse(ErrorReply(400, protocol::ErrorKind::bad_request, "the request is not valid HTTP"));
    }
}

void Connection::RefuseSize() {
    Refuse(ErrorReply(413, protocol::ErrorKind::too_large, "the request is too large"));
}

void Connection::Refuse(Reply reply) {
    const Hub::Lock lock(hub_.mutex);
    Send(std::move(reply), false);
}

void Connection::ReadBody() {
    const auto operation = After("/v1/", parser_->get().target());
    const bool is_call = operation && parser_->get().method() == http::verb::post;
    // Anything but a call or a look at the health has no body worth reading.
    if (!is_call && !parser_->is_done() && !IsHealthCheck()) return NoSuchOperation();
    const std::size_t limit = Service::BodyLimit(operation.value_or(""));
    const std::size_t size = parser_->content_length().value_or(limit);
    if (size > limit) return RefuseSize();
    if (is_call) {
        refusal_ = hub_.service.RefusalOfToken({.operation = *operation, .token = Token()}, &known_token_);
        // A small body is read all the same, which costs little and keeps the connection for the next.
        if (refusal_ && !parser_->is_done() && (!parser_->content_length() || LargeBytes(size) > 0)) {
            return AnswerRefusal(false);
        }
    }
    if (parser_->is_done()) return Route();
    parser_->body_limit(limit);
    if (const std::size_t large = LargeBytes(size); large > 0) {
        const Hub::Lock lock(hub_.mutex);
        budget_address_ = Peer();
        if (!hub_.large_requests.TryTake(budget_address_, large)) {
            return Send(ErrorReply(429, protocol::ErrorKind::too_many_requests, "try again later"), false);
        }
        request_bytes_ = large;
    }
    // A small body mostly came with its header, and needs no wait for more.
    beast::error_code error;
    buffer_.consume(parser_->put(buffer_.data(), error));
    if (error && error != http::error::need_more) return Fail(error);
    if (parser_->is_done()) return Route();
    stream_.expires_after(hub_.options.idle_limit);
    http::async_read(stream_, buffer_, *parser_, Then(&Connection::Route));
}

void Connection::Route() {
    auto& message = parser_->get();
    if (IsHealthCheck()) {
        // A real request, so that it shows whether the database answers too.
        return Enqueue({{.operation = "time", .body = "{}", .peer = Peer()}, shared_from_this()});
    }
    if (refusal_) return AnswerRefusal(true);
    auto operation = After("/v1/", message.target());
    if (message.method() != http::verb::post || !operation) return NoSuchOperation();
    Enqueue({{.operation = std::move(*operation),
              .token = Token(),
              .sequence = TryParse<std::int64_t>(View(message["Sequence"])).value_or(0),
              .body = std::move(message.body()),
              .peer = Peer()},
             shared_from_this()});
}

bool Connection::IsHealthCheck() const {
    return parser_->get().method() == http::verb::get && parser_->get().target() == "/health";
}

void Connection::NoSuchOperation() {
    const Hub::Lock lock(hub_.mutex);
    StopWaiting();
    Send(ErrorReply(404, protocol::ErrorKind::not_found, "no such operation"), false);
}

void Connection::Enqueue(Job job) {
    hub_.Prepare(job);
    if (Service::IsPlainRead(job.request.operation)) return hub_.EnqueueRead(std::move(job));
    // A sign-in refused before its hash writes nothing, and is told at its address's pace, as a token that is
    // not good, without a place in a batch.
    if (job.check && job.check->refusal) {
        const Refusal& refusal = *job.check->refusal;
        refusal_ = ErrorReply(refusal.status, refusal.kind, refusal.what());
        return AnswerRefusal(true);
    }
    const Hub::Lock lock(hub_.mutex);
    if (!job.check) return hub_.Enqueue(std::move(job));
    if ((refusal_ = hub_.Hash(std::move(job)))) AnswerRefusal(true);
}

void Connection::AnswerRefusal(bool may_keep_alive) {
    Reply reply = *std::exchange(refusal_, std::nullopt);
    const Hub::Lock lock(hub_.mutex);
    const auto wait = hub_.refusals.Wait(Peer());
    if (wait <= asio::steady_timer::duration()) return Send(std::move(reply), may_keep_alive);
    pause_.expires_after(wait);
    pause_.async_wait([self = shared_from_this(), reply = std::move(reply),
                       may_keep_alive](beast::error_code error) mutable {
        if (error) return;
        const Hub::Lock lock(self->hub_.mutex);
        self->Send(std::move(reply), may_keep_alive);
    });
}

std::string Connection::Token() {
    return After("Bearer ", parser_->get()[http::field::authorization]).value_or("");
}

std::string Connection::Peer() {
    if (!hub_.options.behind_proxy) return address_;
    const std::string_view forwarded = View(parser_->get()["X-Forwarded-For"]);
    const std::string last(WithoutPort(Trim(forwarded.substr(forwarded.rfind(',') + 1))));
    beast::error_code error;
    const auto address = asio::ip::make_address(last, error);
    return error ? address_ : AddressGroup(address);
}

void Connection::Continue() {
    std::string().swap(body_);
    shared_body_.reset();
    {
        const Hub::Lock lock(hub_.mutex);
        ReleaseBodies();
        if (!is_kept_alive_) {
            StopWaiting();
        } else if (waiting_) {
            hub_.waiting.Renew(*waiting_);
        } else {
            StartWaiting();
        }
    }
    if (is_kept_alive_) ReadHeader();
}

void Connection::ReleaseBodies() {
    if (request_bytes_ > 0) hub_.large_requests.Give(budget_address_, std::exchange(request_bytes_, 0));
    hub_.large_replies.Give(std::exchange(reply_bytes_, 0));
}

}  // namespace ember::backend::web
