#include "apps/server/http/connection.h"

#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>

#include <fmt/format.h>
#include <boost/asio/write.hpp>

#include <array>
#include <iterator>
#include <string_view>

#include "apps/server/http/addresses.h"
#include "backend/requests/network.h"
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

// How often a connection looks at what its reader has taken of its answers: at first soon, and then less
// often while nothing is taken.
constexpr std::chrono::milliseconds kFirstLook{5};
constexpr std::chrono::milliseconds kLongestLook{200};

}  // namespace

Connection::Connection(Hub& hub, Hub::Context& home, tcp::socket socket, std::string address)
    : hub_(hub), home_(home), stream_(std::move(socket)), address_(std::move(address)) {
    ++home_.connections;
    ++hub_.connections;
    ++hub_.connections_by_address[address_];
}

Connection::~Connection() {
    ResetIfUnread();
    --home_.connections;
    const Hub::Lock lock(hub_.mutex);
    --hub_.connections;
    if (--hub_.connections_by_address[address_] == 0) hub_.connections_by_address.erase(address_);
    StopWaiting();
    ReleaseBodies();
    hub_.unread_answers.Give(unread_address_, unread_bytes_);
}

void Connection::Start() {
    StartWaiting();
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
}

void Connection::Count(const Reply& reply) {
    ReleaseBodies();
    StartWaiting();
    hub_.unread_answers.Take(reader_address_, reply_bytes_ = LargeBytes(reply.Body().size()));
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
    asio::post(stream_.get_executor(), [self = shared_from_this()] { self->Close(); });
}

void Connection::Close() {
    ResetIfUnread();
    beast::error_code ignored;
    stream_.socket().close(ignored);
    pause_.cancel();
    taking_.cancel();
    deadline_.cancel();
}

void Connection::ResetIfUnread() {
    // What its reader has not taken is dropped with the connection, rather than left to the kernel to send
    // for as long as it may.
    beast::error_code ignored;
    if (Unsent() > 0) stream_.socket().set_option(asio::socket_base::linger(true, 0), ignored);
}

void Connection::ArmDeadline() {
    deadline_.expires_after(hub_.options.idle_limit);
    deadline_.async_wait([weak = weak_from_this()](beast::error_code error) {
        if (error) return;
        if (const std::shared_ptr<Connection> self = weak.lock()) self->Close();
    });
}

void Connection::ReadHeader() {
    parser_.emplace();
    parser_->header_limit(kMaxHeaderBytes);
    parser_->body_limit(protocol::kMaxRequestBytes);
    ArmDeadline();
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) {
                                self->deadline_.cancel();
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
    ArmDeadline();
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
        // The token is good by now, so that its account is known.
        protocol::Request whose{.token = Token(), .peer = Peer()};
        LargeRequests::Holder holder{.address = whose.peer,
                                     .account = hub_.service.TurnOf(whose, &known_token_),
                                     .token = std::move(whose.token)};
        const Hub::Lock lock(hub_.mutex);
        if (!hub_.large_requests.TryTake(holder, large)) {
            return Send(ErrorReply(429, protocol::ErrorKind::too_many_requests, "try again later"), false);
        }
        request_holder_ = std::move(holder);
        request_bytes_ = large;
    }
    // A small body mostly came with its header, and needs no wait for more.
    beast::error_code error;
    buffer_.consume(parser_->put(buffer_.data(), error));
    if (error && error != http::error::need_more) return Fail(error);
    if (parser_->is_done()) return Route();
    ArmDeadline();
    http::async_read(stream_, buffer_, *parser_, Then(&Connection::Route));
}

void Connection::Route() {
    deadline_.cancel();
    auto& message = parser_->get();
    reader_address_ = Peer();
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
    // A sign-in refused before its hash writes nothing, and is told without a place in a batch, at its
    // network's pace: a crowd that asks from ever new addresses of one network is slowed all the same.
    const auto pace = [](const protocol::Request& request) { return "sign-in " + NetworkOf(request.peer); };
    if (job.request.operation == "guest/sign-up" || job.request.operation == "guest/login") {
        const Hub::Lock lock(hub_.mutex);
        if ((refusal_ = hub_.RefusalOfGuest(job.request))) return AnswerRefusal(true, pace(job.request));
    }
    hub_.Prepare(job);
    if (Service::IsPlainRead(job.request.operation)) return hub_.EnqueueRead(std::move(job));
    if (job.check && job.check->refusal) {
        const Refusal& refusal = *job.check->refusal;
        refusal_ = ErrorReply(refusal.status, refusal.kind, refusal.what());
        return AnswerRefusal(true, pace(job.request));
    }
    const Hub::Lock lock(hub_.mutex);
    if (!job.check || job.check->is_done) return hub_.Enqueue(std::move(job));
    const std::string own_pace = pace(job.request);
    if ((refusal_ = hub_.Hash(std::move(job)))) AnswerRefusal(true, own_pace);
}

void Connection::AnswerRefusal(bool may_keep_alive, const std::string& pace) {
    Reply reply = *std::exchange(refusal_, std::nullopt);
    const Hub::Lock lock(hub_.mutex);
    const auto wait = hub_.refusals.Wait(pace.empty() ? Peer() : pace);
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
    deadline_.cancel();
    std::string().swap(body_);
    shared_body_.reset();
    // Only a large answer, or one that ends the connection, is watched: the others are left to the kernel's
    // room for a connection, and a look at the socket would cost every read two calls to the system.
    const bool is_watched = reply_bytes_ > 0 || unread_bytes_ > 0 || !is_kept_alive_ || is_watching_;
    const std::size_t unsent = is_watched ? Unsent() : 0;
    {
        const Hub::Lock lock(hub_.mutex);
        // Behind a proxy, one connection may carry the requests of several addresses: the older one's is let
        // go, and the kernel's room for what it has not read still bounds it.
        if (unread_address_ != reader_address_) {
            hub_.unread_answers.Give(unread_address_, std::exchange(unread_bytes_, 0));
            unread_address_ = reader_address_;
        }
        unread_bytes_ += std::exchange(reply_bytes_, 0);
        CountUnread(unsent);
        ReleaseBodies();
        // One that closes once its reader has taken the answer waits for that as any other, and may make way.
        if (!is_kept_alive_ && unsent == 0) {
            StopWaiting();
        } else if (waiting_) {
            hub_.waiting.Renew(*waiting_);
        } else {
            StartWaiting();
        }
    }
    if (is_watching_) {
        last_unsent_ = unsent;
    } else if (unread_bytes_ > 0 || (!is_kept_alive_ && unsent > 0)) {
        WatchTaking(unsent);
    }
    if (is_kept_alive_) ReadHeader();
}

void Connection::ReleaseBodies() {
    if (request_bytes_ > 0) hub_.large_requests.Give(request_holder_, std::exchange(request_bytes_, 0));
    hub_.unread_answers.Give(reader_address_, std::exchange(reply_bytes_, 0));
}

void Connection::CountUnread(std::size_t unsent) {
    const std::size_t unread = std::min(unread_bytes_, unsent);
    hub_.unread_answers.Give(unread_address_, unread_bytes_ - unread);
    unread_bytes_ = unread;
}

std::size_t Connection::Unsent() {
    if (!stream_.socket().is_open()) return 0;
    const int socket = stream_.socket().native_handle();
    // A connection that its reader has reset, or that has ended otherwise, has nothing left to send, whatever
    // the count of what it never sent says.
    tcp_info info{};
    socklen_t size = sizeof info;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_state == TCP_CLOSE)
        return 0;
    int bytes = 0;
    return ioctl(socket, SIOCOUTQ, &bytes) == 0 ? static_cast<std::size_t>(std::max(bytes, 0)) : 0;
}

void Connection::WatchTaking(std::size_t unsent) {
    is_watching_ = true;
    last_unsent_ = unsent;
    last_taken_ = asio::steady_timer::clock_type::now();
    next_look_ = kFirstLook;
    LookAgain();
}

void Connection::LookAgain() {
    taking_.expires_after(next_look_);
    taking_.async_wait([self = shared_from_this()](beast::error_code error) {
        if (error) {
            self->is_watching_ = false;
            return;
        }
        self->CheckTaking();
    });
}

void Connection::CheckTaking() {
    const std::size_t unsent = Unsent();
    const auto now = asio::steady_timer::clock_type::now();
    if (unsent < last_unsent_) {
        last_taken_ = now;
        next_look_ = kFirstLook;
    } else {
        next_look_ = std::min<asio::steady_timer::duration>(2 * next_look_, kLongestLook);
    }
    last_unsent_ = unsent;
    {
        const Hub::Lock lock(hub_.mutex);
        CountUnread(unsent);
    }
    if (unread_bytes_ == 0 && (is_kept_alive_ || unsent == 0)) {
        is_watching_ = false;
        return;
    }
    if (now - last_taken_ >= hub_.options.idle_limit) {
        is_watching_ = false;
        return Close();
    }
    LookAgain();
}

}  // namespace ember::backend::web
