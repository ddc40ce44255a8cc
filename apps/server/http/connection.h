#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/server/http/hub.h"

namespace ember::backend::web {

namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

constexpr std::size_t kMaxHeaderBytes = 8 << 10;

// Reads a request, waits for its reply, writes it, and starts over. It lives as long as one of
// these steps holds it. Its socket is used on its connection thread, whose context is the socket's; the
// hub's calls marked as such are made under the hub's lock, and hand the work on to that thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Under the hub's lock.
    Connection(Hub& hub, Hub::Context& home, tcp::socket socket, std::string address);
    ~Connection();

    // Under the hub's lock. It waits for its header from now on, so that it can make way at once.
    void Start();

    // Under the hub's lock: counts the answer's large body at once, and writes it on the connection's thread.
    void Send(Reply reply, bool may_keep_alive = true) {
        Count(reply);
        Post(std::move(reply), may_keep_alive);
    }

    // Send in two: the count under the hub's lock, and then the writing, which needs no lock.
    void Count(const Reply& reply);
    void Post(Reply reply, bool may_keep_alive = true);
    // The writing, on the connection's thread, for one that hands the answers of many to it at once.
    void WriteCounted(Reply reply) { Write(std::move(reply), true); }
    // The context of its thread.
    Hub::Context& Home() const { return home_; }
    // On its thread.
    Service::KnownToken& Known() { return known_token_; }

    // Under the hub's lock. While its poll is held, a connection that the game closes ends the hold, and
    // frees its place among the connections at once.
    void WatchWhileHeld(std::weak_ptr<Hold> hold);

    // Under the hub's lock, once its request is taken up.
    void Served() { StopWaiting(); }

    // Under the hub's lock, to make room for another.
    void Drop();

private:
    using Completion = std::function<void(beast::error_code, std::size_t)>;

    // On its thread: with a reset when its reader has left some of its answers untaken.
    void Close();
    void ResetIfUnread();
    // Until the step that is under way ends: reading a header, a body, or writing an answer. Past it, the
    // connection is closed.
    void ArmDeadline();

    // It waits already, since Start or since its last answer was sent.
    void ReadHeader();
    // On the connection's thread, once Send has counted it.
    void Write(Reply reply, bool may_keep_alive);
    Completion Then(void (Connection::*step)());

    // Under the hub's lock, as are the three that follow. Until it is stopped; a connection that waits
    // already keeps its place.
    void StartWaiting() {
        if (!waiting_) waiting_ = hub_.waiting.Add(address_, weak_from_this());
    }
    void StopWaiting() {
        if (waiting_) hub_.waiting.Remove(*std::exchange(waiting_, std::nullopt));
    }

    // What could not be parsed gets an answer; silence and broken sockets just end the connection.
    void Fail(beast::error_code error);
    void RefuseSize();
    // Answers and closes, from the connection's thread.
    void Refuse(Reply reply);
    // No more than the operation can take, only once its token is known to be good, and only while the
    // address has its share of the room.
    void ReadBody();
    void Route();
    bool IsHealthCheck() const;
    void NoSuchOperation();
    // Its turn, and a known player's body, are found before the lock is taken, which the hub's lock then need
    // not wait for. A plain read is answered on this thread, in its round, which takes the lock once for all
    // of its reads. Until its request is taken up, the connection waits as any other.
    void Enqueue(Job job);
    // When its address's pace allows, or that of `pace` when one is given, and meanwhile it waits as any
    // other, to make room for a newcomer.
    void AnswerRefusal(bool may_keep_alive, const std::string& pace = "");
    std::string Token();
    // The proxy in front adds the address that it was asked from last. A request without one that can be read
    // counts as the proxy's own, so that it is bounded all the same.
    std::string Peer();
    // It waits for its next header from now on, behind those that waited before.
    void Continue();
    void ReleaseBodies();
    // Under the hub's lock: of its answers that are still counted, what its reader has taken since.
    void CountUnread(std::size_t unsent);
    // What the kernel holds of what was written, which the reader has not taken yet.
    std::size_t Unsent();
    // Until its reader has taken its answers, or taken nothing for the idle limit, when it is reset; one that
    // is to close stays until then.
    void WatchTaking(std::size_t unsent);
    void LookAgain();
    void CheckTaking();

    Hub& hub_;
    Hub::Context& home_;
    beast::tcp_stream stream_;
    std::string address_;
    // These under the hub's lock. Its large answer, from when it is counted until it is written, and what
    // is left unread of those written.
    std::optional<WaitingLists<std::weak_ptr<Connection>>::Place> waiting_;
    std::size_t request_bytes_ = 0;
    std::size_t reply_bytes_ = 0;
    std::size_t unread_bytes_ = 0;
    // Where its answers count, as its requests came: the player's address, also behind a proxy; and where
    // those that are left unread count.
    std::string reader_address_;
    std::string unread_address_;
    // Whose its large request is: the player's address, also behind a proxy, its account and its token.
    LargeRequests::Holder request_holder_;
    // What the request's token got, to be answered once its small body is read.
    std::optional<Reply> refusal_;
    // The token that a read found good on it last, which its next requests need not check again.
    Service::KnownToken known_token_;
    // Until its refusal may be answered.
    asio::steady_timer pause_{stream_.get_executor()};
    // For the step under way, in place of the stream's own, whose close is always orderly.
    asio::steady_timer deadline_{stream_.get_executor()};
    // Until it looks again at what its reader has taken.
    asio::steady_timer taking_{stream_.get_executor()};
    bool is_watching_ = false;
    std::size_t last_unsent_ = 0;
    asio::steady_timer::time_point last_taken_{};
    asio::steady_timer::duration next_look_{};
    beast::flat_buffer buffer_{2 * kMaxHeaderBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string header_;
    std::string body_;
    std::shared_ptr<const std::string> shared_body_;
    bool is_kept_alive_ = false;
};

}  // namespace ember::backend::web
