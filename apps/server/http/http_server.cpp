#include "apps/server/http/http_server.h"

#include <fmt/format.h>
#include <pthread.h>
#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <csignal>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "apps/server/http/byte_budget.h"
#include "apps/server/http/fair_queue.h"
#include "apps/server/http/waiting_lists.h"
#include "backend/requests/network.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/thread_time.h"

namespace ember::backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using protocol::Reply;

constexpr std::size_t kMaxHeaderBytes = 8 << 10;
// Shared by the large requests, and again by the large replies. It bounds what slow senders and slow readers
// can make us hold. No one address may hold more than a share of the requests'.
constexpr std::size_t kLargeBodyBudget = 48 << 20;
constexpr std::size_t kLargeBodiesPerAddress = kLargeBodyBudget / 16;
// Of the processor time of each round of requests. A save takes a tenth of it; who asks for more sits out
// rounds in proportion.
constexpr std::chrono::milliseconds kRoundShare{1};
// Taken at once when one arrives, so that a crowd reconnecting is not left in the kernel's queue.
constexpr int kMostAcceptedAtOnce = 512;
// That read requests and write answers, each connection on one of them for as long as it lasts. Parsing and
// writing cost more than the bookkeeping that they share, so that one thread for all would hold up the
// batches.
constexpr int kConnectionThreads = 6;
// Requests whose token is not good that an address is told of at once, and then how often, so that made-up
// tokens cost their sender its time rather than the server's. A connection waits for its answer, which it
// would otherwise have again at once and ask again.
constexpr int kRefusalsAtOnce = 10;
constexpr std::chrono::milliseconds kRefusalPace{100};

class Connection;

struct Job {
    protocol::Request request;
    std::shared_ptr<Connection> asker;
    // Whose turn it is in the fair share.
    std::string turn{};
    std::shared_ptr<PassphraseCheck> check{};
    bool is_prepared = false;
    // Parsed on the connection's thread, and what that took, which counts in its turn as the writer's work
    // does.
    std::shared_ptr<const EarlyBody> body{};
    std::chrono::nanoseconds early_cost{};
    // A chat poll that is being held: when it is to be answered at the latest.
    std::optional<asio::steady_timer::time_point> held_until{};
};

// A batch that has been committed, whose answers wait for its flush.
struct Committed {
    std::shared_ptr<std::vector<Job>> jobs;
    std::shared_ptr<std::vector<Reply>> replies;
    std::vector<std::string> news;
    std::size_t large_bytes = 0;
};

// A chat poll that found nothing, parked until its channel has news. It holds its connection, which counts
// against the connection limits as before, but no place in a batch and no database connection.
struct Hold {
    Job job;
    Reply reply;
    std::string channel;
    asio::steady_timer bound;
};

// What all connections share. The service is used on its own thread, one batch at a time, while the
// connection threads serve the connections. Everything here is used under `mutex`, from whichever thread;
// what a connection itself holds is used on its thread only.
struct Hub {
    using Lock = std::lock_guard<std::recursive_mutex>;
    // A context that can be shut down before it is destroyed.
    struct Context : asio::io_context {
        using asio::io_context::io_context;
        void ShutDown() { shutdown(); }

        // Its connections, for spreading new ones.
        std::atomic<int> connections = 0;
        // The plain reads of its connections, which its thread alone answers, in rounds that take one of
        // each turn, and whether a round is due.
        FairQueue<Job> reads{kRoundShare};
        bool is_reading = false;
    };

    Service& service;
    HttpOptions options;
    // Recursive, since a connection that is let go under it counts itself out under it too.
    std::recursive_mutex mutex{};
    int connections = 0;
    std::unordered_map<std::string, int> connections_by_address{};
    // The connections that wait for their player, for a header, a body or to take the answer, or for news
    // in a held poll, by address, the longest waiting first.
    WaitingLists<std::weak_ptr<Connection>> waiting{};
    ByteBudget large_requests{kLargeBodyBudget};
    std::unordered_map<std::string, std::size_t> large_request_bytes_by_address{};
    ByteBudget large_replies{kLargeBodyBudget};
    // One for each connection thread, which alone runs it, so that a connection, which stays on one, needs
    // no strand, and what is handed to a busy thread wakes no one. After the counters, because the
    // connections that they still hold count themselves out.
    std::vector<std::unique_ptr<Context>> io = MakeContexts();
    std::vector<asio::executor_work_guard<Context::executor_type>> keep_running = KeepRunning(io);
    std::atomic<std::size_t> next_io{0};
    // The pools post to the context, so they come after it. Jobs only pass through them, and are let go here.
    asio::thread_pool answering{1};
    // Hashes passphrases, which would hold up everyone else's requests.
    asio::thread_pool hashing{1};
    // Folds the database's log into it, which would hold up the batches.
    asio::thread_pool checkpoints{1};
    // Puts the batches on the disk, while the next one runs.
    asio::thread_pool flushing{1};
    // The requests that wait, by the account that asks or, without one, by the address. Each batch takes one
    // of each in turn, and so does each connection thread's round of plain reads.
    FairQueue<Job> queue{kRoundShare};
    // The passphrases to hash, by network: a round takes one of each.
    FairQueue<std::shared_ptr<Job>> hashes{kRoundShare};
    bool is_batch_posted = false;
    bool is_batch_running = false;
    // The batches that wait for a flush, which one flush ends together, and their large answers, which
    // count against the room of the next batches already.
    std::vector<Committed> unflushed{};
    std::size_t unflushed_large_bytes = 0;
    bool is_flushing = false;
    bool is_hashing = false;
    bool is_checkpointing = false;

    // At most one each, by token: a newer poll ends the older.
    std::unordered_map<std::string, std::shared_ptr<Hold>> holds{};
    // When the addresses told lately that a token is not good are next told at once, and when those that are
    // not are let go.
    std::unordered_map<std::string, asio::steady_timer::time_point> refusals_due{};
    std::size_t next_refusals_sweep = 1024;

    // On the connection's thread and outside the lock, so that the connections do it side by side: whose
    // turn the job is and, for a player known to be good, its body.
    void Prepare(Job& job) const;
    // Under the lock: into the batches' queue.
    void Enqueue(Job job);
    // On the writer's thread, one batch after another until none waits.
    void AnswerBatches();
    // On the thread of the read's connection, outside the lock: into that thread's reads, which it answers
    // in a round once it has seen to what is ready now, so that the reads that came together share it.
    void EnqueueRead(Job job);
    // On a connection thread, outside the lock: one round of its reads, and another after it while some
    // wait. Nothing is handed to another thread, and no thread waits for another's round.
    void AnswerReads(Context& home);
    // Once a batch has committed.
    void CheckpointIfDue();
    void Hash(std::shared_ptr<Job> job);
    void HashRound();
    // The answers for each connection thread, handed to it at once, so that each wakes once at most.
    using Answers = std::unordered_map<Context*, std::vector<std::pair<std::shared_ptr<Connection>, Reply>>>;
    static void HandOut(Answers answers);
    // Answers the job now, or parks it when it is a chat poll that found nothing and may wait. An answer
    // that goes now is counted, and written at once or, given `answers`, once they are handed out.
    void Deliver(Job job, Reply reply, Answers* answers = nullptr);
    void Park(Job job, Reply reply, std::string channel);
    // Answers it as it was found.
    void EndHold(const std::string& token);
    // Beside the batches, so that the news does not wait for the next commit.
    void Reread(std::vector<Job> woken);
    // Lets it go unanswered, unless it has ended already.
    void Forget(const Hold& hold);
    // On the answering thread.
    void Answer(std::vector<Job> batch, std::size_t room);
    // On the flushing thread, until no batch waits.
    void FlushAll();
    // Once its batch is on the disk, or with the fault that all of it gets.
    void Deliver(Committed committed, const std::optional<Reply>& fault, Answers& answers);
    // Closes the connection that has waited longest at the address with the most that wait; false when none
    // is closed. A newcomer from an address that has some waiting already only takes the place of one of an
    // address that has more than one more, so that addresses that hold many do not take one another's places
    // for ever. A newcomer of no known address takes the place of the one that has waited longest there.
    bool MakeRoom(const std::string& newcomer);
    // How long the next refusal of a token at the address waits.
    asio::steady_timer::duration PaceRefusal(const std::string& address);

    // The connection threads' contexts in turn, for the hub's own work.
    Context& AnyContext() { return *io[next_io.fetch_add(1, std::memory_order_relaxed) % io.size()]; }
    // The one with the fewest connections, for a new one, so that none of the threads serves many more than
    // the others.
    Context& QuietestContext() {
        return **std::ranges::min_element(io, {},
                                          [](const auto& context) { return context->connections.load(); });
    }

    // A handler waiting in one context can hold a connection whose socket is another's, or a held poll whose
    // timer is. So every context's handlers are let go, while all contexts stand, before the first is
    // destroyed; and before that the pools, which post to them, are stopped.
    ~Hub() {
        for (asio::thread_pool* pool : {&flushing, &checkpoints, &hashing, &answering}) {
            pool->stop();
            pool->join();
        }
        for (const auto& context : io) context->ShutDown();
        // The reads that wait hold connections, whose sockets are their own context's.
        for (const auto& context : io) context->reads = FairQueue<Job>(kRoundShare);
    }

    static std::vector<std::unique_ptr<Context>> MakeContexts() {
        std::vector<std::unique_ptr<Context>> contexts;
        for (int i = 0; i < kConnectionThreads; ++i) contexts.push_back(std::make_unique<Context>(1));
        return contexts;
    }
    // Until they are stopped, also while they have nothing to do.
    static std::vector<asio::executor_work_guard<Context::executor_type>> KeepRunning(
        const std::vector<std::unique_ptr<Context>>& contexts) {
        std::vector<asio::executor_work_guard<Context::executor_type>> guards;
        for (const auto& context : contexts) guards.push_back(asio::make_work_guard(*context));
        return guards;
    }
};

// An address as a proxy may give it, with its port: "192.0.2.1:5000" or "[2001:db8::1]:5000".
std::string_view WithoutPort(std::string_view address) {
    if (address.starts_with('[')) return address.substr(1, address.find(']') - 1);
    const std::size_t colon = address.find(':');
    return colon != std::string_view::npos && address.rfind(':') == colon ? address.substr(0, colon)
                                                                          : address;
}

// Where a connection comes from, as its rations count it: an IPv6 address by its first 64 bits, which one
// subscriber usually has all of.
std::string AddressGroup(const asio::ip::address& address) {
    if (!address.is_v6()) return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

// The rest of the text; none unless it has that start.
std::optional<std::string> After(std::string_view start, beast::string_view text) {
    if (!View(text).starts_with(start)) return std::nullopt;
    return std::string(View(text).substr(start.size()));
}

// Reads a request, waits for its reply, writes it, and starts over. It lives as long as one of
// these steps holds it. Its socket is used on its connection thread, whose context is the socket's; the
// hub's calls marked as such are made under the hub's lock, and hand the work on to that thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Under the hub's lock.
    Connection(Hub& hub, Hub::Context& home, tcp::socket socket, std::string address)
        : hub_(hub), home_(home), stream_(std::move(socket)), address_(std::move(address)) {
        ++home_.connections;
        ++hub_.connections;
        ++hub_.connections_by_address[address_];
    }

    ~Connection() {
        --home_.connections;
        const Hub::Lock lock(hub_.mutex);
        --hub_.connections;
        if (--hub_.connections_by_address[address_] == 0) hub_.connections_by_address.erase(address_);
        StopWaiting();
        ReleaseBodies();
    }

    // Under the hub's lock. It waits for its header from now on, so that it can make way at once.
    void Start() {
        StartWaiting();
        asio::post(stream_.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
    }

    // Under the hub's lock: counts the answer's large body at once, and writes it on the connection's thread.
    void Send(Reply reply, bool may_keep_alive = true) {
        Count(reply);
        Post(std::move(reply), may_keep_alive);
    }

    // Send in two: the count under the hub's lock, and then the writing, which needs no lock.
    void Count(const Reply& reply) {
        ReleaseBodies();
        StartWaiting();
        hub_.large_replies.Take(reply_bytes_ = LargeBytes(reply.Body().size()));
    }
    void Post(Reply reply, bool may_keep_alive = true) {
        asio::post(stream_.get_executor(),
                   [self = shared_from_this(), reply = std::move(reply), may_keep_alive]() mutable {
                       self->Write(std::move(reply), may_keep_alive);
                   });
    }
    // The writing, on the connection's thread, for one that hands the answers of many to it at once.
    void WriteCounted(Reply reply) { Write(std::move(reply), true); }
    // The context of its thread.
    Hub::Context& Home() const { return home_; }
    // On its thread.
    Service::KnownToken& Known() { return known_token_; }

    // Under the hub's lock. While its poll is held, a connection that the game closes ends the hold, and
    // frees its place among the connections at once.
    void WatchWhileHeld(std::weak_ptr<Hold> hold) {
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

    // Under the hub's lock, once its request is taken up.
    void Served() { StopWaiting(); }

    // Under the hub's lock, to make room for another.
    void Drop() {
        StopWaiting();
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            beast::error_code ignored;
            self->stream_.socket().close(ignored);
            self->pause_.cancel();
        });
    }

private:
    using Completion = std::function<void(beast::error_code, std::size_t)>;

    // It waits already, since Start or since its last answer was sent.
    void ReadHeader() {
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

    // On the connection's thread, once Send has counted it.
    void Write(Reply reply, bool may_keep_alive) {
        // The header is written here, into a buffer that the connection keeps, since it is always the same
        // but for three values.
        is_kept_alive_ = may_keep_alive && parser_->keep_alive();
        const auto status = static_cast<http::status>(reply.status);
        header_.clear();
        fmt::format_to(std::back_inserter(header_), "HTTP/1.1 {} {}\r\n{}", reply.status,
                       View(http::obsolete_reason(status)), is_kept_alive_ ? "" : "Connection: close\r\n");
        fmt::format_to(
            std::back_inserter(header_),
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

    Completion Then(void (Connection::*step)()) {
        return [self = shared_from_this(), step](beast::error_code error, std::size_t) {
            if (error) return self->Fail(error);
            (*self.*step)();
        };
    }

    // Under the hub's lock, as are the three that follow. Until it is stopped; a connection that waits
    // already keeps its place.
    void StartWaiting() {
        if (!waiting_) waiting_ = hub_.waiting.Add(address_, weak_from_this());
    }

    void StopWaiting() {
        if (waiting_) hub_.waiting.Remove(*std::exchange(waiting_, std::nullopt));
    }

    // What could not be parsed gets an answer; silence and broken sockets just end the connection.
    void Fail(beast::error_code error) {
        if (error == http::error::end_of_stream) return;
        if (error == http::error::body_limit || error == http::error::header_limit) return RefuseSize();
        if (error.category() == make_error_code(http::error::bad_method).category()) {
            Refuse(ErrorReply(400, protocol::ErrorKind::bad_request, "the request is not valid HTTP"));
        }
    }

    void RefuseSize() { Refuse(ErrorReply(413, protocol::ErrorKind::too_large, "the request is too large")); }

    // Answers and closes, from the connection's thread.
    void Refuse(Reply reply) {
        const Hub::Lock lock(hub_.mutex);
        Send(std::move(reply), false);
    }

    // No more than the operation can take, only once its token is known to be good, and only while the
    // address has its share of the room.
    void ReadBody() {
        const auto operation = After("/v1/", parser_->get().target());
        const bool is_call = operation && parser_->get().method() == http::verb::post;
        // Anything but a call or a look at the health has no body worth reading.
        if (!is_call && !parser_->is_done() && !IsHealthCheck()) return NoSuchOperation();
        const std::size_t limit = Service::BodyLimit(operation.value_or(""));
        const std::size_t size = parser_->content_length().value_or(limit);
        if (size > limit) return RefuseSize();
        if (is_call) {
            refusal_ =
                hub_.service.RefusalOfToken({.operation = *operation, .token = Token()}, &known_token_);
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
            std::size_t& held = hub_.large_request_bytes_by_address[budget_address_];
            if (large > hub_.large_requests.Room() || held + large > kLargeBodiesPerAddress) {
                if (held == 0) hub_.large_request_bytes_by_address.erase(budget_address_);
                return Send(ErrorReply(429, protocol::ErrorKind::too_many_requests, "try again later"),
                            false);
            }
            held += large;
            hub_.large_requests.Take(request_bytes_ = large);
        }
        // A small body mostly came with its header, and needs no wait for more.
        beast::error_code error;
        buffer_.consume(parser_->put(buffer_.data(), error));
        if (error && error != http::error::need_more) return Fail(error);
        if (parser_->is_done()) return Route();
        stream_.expires_after(hub_.options.idle_limit);
        http::async_read(stream_, buffer_, *parser_, Then(&Connection::Route));
    }

    void Route() {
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

    bool IsHealthCheck() const {
        return parser_->get().method() == http::verb::get && parser_->get().target() == "/health";
    }

    void NoSuchOperation() {
        const Hub::Lock lock(hub_.mutex);
        StopWaiting();
        Send(ErrorReply(404, protocol::ErrorKind::not_found, "no such operation"), false);
    }

    // Its turn, and a known player's body, are found before the lock is taken, which the hub's lock then need
    // not wait for. A plain read is answered on this thread, in its round, which takes the lock once for all
    // of its reads. Until its request is taken up, the connection waits as any other.
    void Enqueue(Job job) {
        hub_.Prepare(job);
        if (Service::IsPlainRead(job.request.operation)) return hub_.EnqueueRead(std::move(job));
        const Hub::Lock lock(hub_.mutex);
        hub_.Enqueue(std::move(job));
    }

    // When its address's pace allows, and meanwhile it waits as any other, to make room for a newcomer.
    void AnswerRefusal(bool may_keep_alive) {
        Reply reply = *std::exchange(refusal_, std::nullopt);
        const Hub::Lock lock(hub_.mutex);
        const auto wait = hub_.PaceRefusal(Peer());
        if (wait <= asio::steady_timer::duration()) return Send(std::move(reply), may_keep_alive);
        pause_.expires_after(wait);
        pause_.async_wait([self = shared_from_this(), reply = std::move(reply),
                           may_keep_alive](beast::error_code error) mutable {
            if (error) return;
            const Hub::Lock lock(self->hub_.mutex);
            self->Send(std::move(reply), may_keep_alive);
        });
    }

    std::string Token() { return After("Bearer ", parser_->get()[http::field::authorization]).value_or(""); }

    // The proxy in front adds the address that it was asked from last. A request without one that can be read
    // counts as the proxy's own, so that it is bounded all the same.
    std::string Peer() {
        if (!hub_.options.behind_proxy) return address_;
        const std::string_view forwarded = View(parser_->get()["X-Forwarded-For"]);
        const std::string last(WithoutPort(Trim(forwarded.substr(forwarded.rfind(',') + 1))));
        beast::error_code error;
        const auto address = asio::ip::make_address(last, error);
        return error ? address_ : AddressGroup(address);
    }

    // It waits for its next header from now on, behind those that waited before.
    void Continue() {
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

    void ReleaseBodies() {
        if (request_bytes_ > 0) {
            const auto held = hub_.large_request_bytes_by_address.find(budget_address_);
            if ((held->second -= request_bytes_) == 0) hub_.large_request_bytes_by_address.erase(held);
            hub_.large_requests.Give(std::exchange(request_bytes_, 0));
        }
        hub_.large_replies.Give(std::exchange(reply_bytes_, 0));
    }

    Hub& hub_;
    Hub::Context& home_;
    beast::tcp_stream stream_;
    std::string address_;
    // These three under the hub's lock.
    std::optional<WaitingLists<std::weak_ptr<Connection>>::Place> waiting_;
    std::size_t request_bytes_ = 0;
    std::size_t reply_bytes_ = 0;
    // Where its large request counts: the player's address, also behind a proxy.
    std::string budget_address_;
    // What the request's token got, to be answered once its small body is read.
    std::optional<Reply> refusal_;
    // The token that a read found good on it last, which its next requests need not check again.
    Service::KnownToken known_token_;
    // Until its refusal may be answered.
    asio::steady_timer pause_{stream_.get_executor()};
    beast::flat_buffer buffer_{2 * kMaxHeaderBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    std::string header_;
    std::string body_;
    std::shared_ptr<const std::string> shared_body_;
    bool is_kept_alive_ = false;
};

void Hub::Prepare(Job& job) const {
    job.turn = service.TurnOf(job.request, &job.asker->Known());
    // A plain read is parsed on a connection's thread in any case.
    if (Service::IsPlainRead(job.request.operation)) return;
    const auto start = ThreadTime();
    job.body = service.ParseEarly(job.request);
    job.early_cost = ThreadTime() - start;
}

void Hub::Enqueue(Job job) {
    if (job.request.operation == protocol::kHeldOperation) EndHold(job.request.token);
    std::string turn = job.turn;
    queue.Push(turn, std::move(job));
    if (!is_batch_running && !std::exchange(is_batch_posted, true))
        asio::post(answering, [this] { AnswerBatches(); });
}

void Hub::EnqueueRead(Job job) {
    Context& home = job.asker->Home();
    std::string turn = job.turn;
    home.reads.Push(turn, std::move(job));
    // After the handlers that are ready now, which are mostly other requests of this thread's connections.
    if (!std::exchange(home.is_reading, true)) asio::post(home, [this, &home] { AnswerReads(home); });
}

void Hub::AnswerReads(Context& home) {
    std::vector<Job> jobs;
    for (auto& [turn, job] : home.reads.TakeRound()) jobs.push_back(std::move(job));
    std::vector<protocol::Request> requests;
    std::vector<Service::KnownToken*> known;
    requests.reserve(jobs.size());
    known.reserve(jobs.size());
    {
        const Lock lock(mutex);
        for (Job& job : jobs) {
            job.asker->Served();
            requests.push_back(std::move(job.request));
            known.push_back(&job.asker->Known());
        }
    }
    std::vector<std::chrono::nanoseconds> costs(requests.size());
    std::vector<Reply> replies = service.HandleReads(requests, costs, known);
    for (std::size_t i = 0; i < jobs.size(); ++i) home.reads.Charge(jobs[i].turn, costs[i]);
    {
        const Lock lock(mutex);
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Reply& reply = replies[i];
            if (LargeBytes(reply.Body().size()) > large_replies.Room()) {
                reply = ErrorReply(429, protocol::ErrorKind::too_many_requests, "try again later");
            }
            jobs[i].asker->Count(reply);
        }
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].asker->WriteCounted(std::move(replies[i]));
    if (home.reads.IsEmpty()) {
        home.is_reading = false;
    } else {
        asio::post(home, [this, &home] { AnswerReads(home); });
    }
}

void Hub::AnswerBatches() {
    for (;;) {
        std::vector<Job> batch;
        std::size_t room = 0;
        {
            const Lock lock(mutex);
            is_batch_posted = false;
            is_batch_running = !queue.IsEmpty();
            if (!is_batch_running) return;
            for (auto& [turn, job] : queue.TakeRound()) {
                job.asker->Served();
                batch.push_back(std::move(job));
            }
            room = large_replies.Room(unflushed_large_bytes);
        }
        Answer(std::move(batch), room);
    }
}

void Hub::Answer(std::vector<Job> batch, std::size_t room) {
    std::vector<protocol::Request> requests;
    std::vector<std::shared_ptr<PassphraseCheck>> checks;
    std::vector<std::shared_ptr<const EarlyBody>> bodies;
    auto ready = std::make_shared<std::vector<Job>>();
    for (Job& job : batch) {
        if (!std::exchange(job.is_prepared, true)) job.check = service.Prepare(job.request);
        if (job.check && !job.check->is_done) {
            asio::post(AnyContext(), [this, job = std::make_shared<Job>(std::move(job))] {
                const Lock lock(mutex);
                Hash(job);
            });
            continue;
        }
        requests.push_back(std::move(job.request));
        checks.push_back(job.check);
        bodies.push_back(job.body);
        ready->push_back(std::move(job));
    }
    std::vector<std::chrono::nanoseconds> costs(requests.size());
    auto replies =
        std::make_shared<std::vector<Reply>>(service.HandleAll(requests, room, checks, costs, bodies));
    // Their parsed bodies are let go with the jobs, once they are answered.
    bodies.clear();
    // Polls that are held may be handled again.
    for (std::size_t i = 0; i < ready->size(); ++i) (*ready)[i].request = std::move(requests[i]);
    Committed committed{ready, replies, service.TakeChatNews()};
    for (const Reply& reply : *replies) committed.large_bytes += LargeBytes(reply.body.size());
    const Lock lock(mutex);
    for (std::size_t i = 0; i < replies->size(); ++i)
        queue.Charge((*ready)[i].turn, costs[i] + (*ready)[i].early_cost);
    // The next batch runs while this one is flushed.
    unflushed_large_bytes += committed.large_bytes;
    unflushed.push_back(std::move(committed));
    if (!std::exchange(is_flushing, true)) asio::post(flushing, [this] { FlushAll(); });
}

void Hub::FlushAll() {
    for (;;) {
        std::vector<Committed> round;
        {
            const Lock lock(mutex);
            if (unflushed.empty()) {
                is_flushing = false;
                return;
            }
            round.swap(unflushed);
        }
        // One flush for all the batches that committed before it.
        std::optional<Reply> fault = service.Flush();
        // Here, since a thread that is awake already hands the answers out sooner than one woken for it,
        // and the batches that commit meanwhile join the next flush.
        Answers answers;
        {
            const Lock lock(mutex);
            for (Committed& committed : round) Deliver(std::move(committed), fault, answers);
            CheckpointIfDue();
        }
        HandOut(std::move(answers));
    }
}

void Hub::Deliver(Committed committed, const std::optional<Reply>& fault, Answers& answers) {
    unflushed_large_bytes -= committed.large_bytes;
    std::vector<Job>& jobs = *committed.jobs;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const protocol::Request& request = jobs[i].request;
        // A leave or another join ends what was held for the channel before.
        if (request.operation == "chat/leave" || request.operation == "chat/join") EndHold(request.token);
        Deliver(std::move(jobs[i]), fault ? *fault : std::move((*committed.replies)[i]), &answers);
    }
    jobs.clear();
    std::vector<Job> woken;
    std::erase_if(holds, [&](const auto& held) {
        const std::shared_ptr<Hold>& hold = held.second;
        if (std::ranges::count(committed.news, hold->channel) == 0) return false;
        hold->bound.cancel();
        woken.push_back(std::move(hold->job));
        return true;
    });
    if (!woken.empty()) Reread(std::move(woken));
}

void Hub::CheckpointIfDue() {
    if (is_checkpointing || !service.IsLogLong()) return;
    is_checkpointing = true;
    asio::post(checkpoints, [this] {
        service.Checkpoint();
        asio::post(AnyContext(), [this] {
            const Lock lock(mutex);
            is_checkpointing = false;
        });
    });
}

// Back in the queue once hashed.
void Hub::Hash(std::shared_ptr<Job> job) {
    const std::string network = NetworkOf(job->request.peer);
    hashes.Push(network, std::move(job));
    HashRound();
}

void Hub::HashRound() {
    if (is_hashing || hashes.IsEmpty()) return;
    is_hashing = true;
    auto round = std::make_shared<std::vector<std::shared_ptr<Job>>>();
    for (auto& [network, job] : hashes.TakeRound()) round->push_back(std::move(job));
    asio::post(hashing, [this, round] {
        for (const auto& job : *round) {
            job->check->Run();
            job->check->is_done = true;
        }
        asio::post(AnyContext(), [this, round] {
            const Lock lock(mutex);
            for (const auto& job : *round) Enqueue(std::move(*job));
            round->clear();
            is_hashing = false;
            HashRound();
        });
    });
}

void Hub::HandOut(Answers answers) {
    for (auto& [home, list] : answers) {
        asio::post(*home, [list = std::make_shared<Answers::mapped_type>(std::move(list))] {
            for (auto& [asker, reply] : *list) asker->WriteCounted(std::move(reply));
            list->clear();
        });
    }
}

void Hub::Deliver(Job job, Reply reply, Answers* answers) {
    const auto send = [&] {
        if (!answers) return job.asker->Send(std::move(reply));
        job.asker->Count(reply);
        Context& home = job.asker->Home();
        (*answers)[&home].emplace_back(std::move(job.asker), std::move(reply));
    };
    auto hold = Service::HoldOf(job.request, reply);
    if (!hold || job.request.token.empty()) return send();
    const auto now = asio::steady_timer::clock_type::now();
    if (!job.held_until)
        job.held_until = now + std::min(hold->longest, std::chrono::seconds(protocol::kLongestHoldSeconds));
    if (*job.held_until <= now) return send();
    Park(std::move(job), std::move(reply), std::move(hold->channel));
}

void Hub::Park(Job job, Reply reply, std::string channel) {
    const std::string token = job.request.token;
    EndHold(token);
    const auto until = *job.held_until;
    // On the poll's own thread, like the rest of its connection.
    asio::steady_timer bound(job.asker->Home());
    auto hold =
        std::make_shared<Hold>(std::move(job), std::move(reply), std::move(channel), std::move(bound));
    holds.emplace(token, hold);
    hold->job.asker->WatchWhileHeld(hold);
    hold->bound.expires_at(until);
    hold->bound.async_wait([this, token, weak = std::weak_ptr(hold)](beast::error_code) {
        const Lock lock(mutex);
        const auto held = weak.lock();
        const auto found = holds.find(token);
        if (held && found != holds.end() && found->second == held) EndHold(token);
    });
}

void Hub::Forget(const Hold& hold) {
    const auto found = holds.find(hold.job.request.token);
    if (found == holds.end() || found->second.get() != &hold) return;
    const std::shared_ptr<Hold> forgotten = std::move(found->second);
    holds.erase(found);
    forgotten->bound.cancel();
}

void Hub::EndHold(const std::string& token) {
    const auto found = holds.find(token);
    if (found == holds.end()) return;
    const std::shared_ptr<Hold> hold = std::move(found->second);
    holds.erase(found);
    hold->bound.cancel();
    hold->job.asker->Send(std::move(hold->reply));
}

void Hub::Reread(std::vector<Job> woken) {
    asio::post(AnyContext(), [this, woken = std::make_shared<std::vector<Job>>(std::move(woken))] {
        std::vector<protocol::Request> requests;
        for (const Job& job : *woken) requests.push_back(job.request);
        std::vector<Reply> replies = service.HandleHeldPolls(requests);
        const Lock lock(mutex);
        for (std::size_t i = 0; i < woken->size(); ++i)
            Deliver(std::move((*woken)[i]), std::move(replies[i]));
        woken->clear();
    });
}

bool Hub::MakeRoom(const std::string& newcomer) {
    const std::size_t own = waiting.CountOf(newcomer);
    std::shared_ptr<Connection> oldest;
    waiting.MostFirst([&](std::size_t count, const std::list<std::weak_ptr<Connection>>& list) {
        if (own > 0 && count <= own + 1) return true;
        // A connection whose last owner has let it go takes itself off the list as soon as it has the lock,
        // which this holds; the one after it makes way instead.
        for (const std::weak_ptr<Connection>& connection : list) {
            if ((oldest = connection.lock())) return true;
        }
        return false;
    });
    if (!oldest) return false;
    oldest->Drop();
    return true;
}

asio::steady_timer::duration Hub::PaceRefusal(const std::string& address) {
    const auto now = asio::steady_timer::clock_type::now();
    if (refusals_due.size() >= next_refusals_sweep) {
        std::erase_if(refusals_due, [&](const auto& due) { return due.second <= now; });
        next_refusals_sweep = std::max<std::size_t>(1024, 2 * refusals_due.size());
    }
    auto& due = refusals_due.try_emplace(address, now).first->second;
    due = std::max(due, now) + kRefusalPace;
    return std::max(due - now - kRefusalPace * kRefusalsAtOnce, asio::steady_timer::duration());
}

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
        asio::post(hub.hashing, [] { NameThisThread("hashing"); });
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

    // Without a proxy, no address may hold more than its share. At the limit, a connection that waits for its
    // player makes way, the oldest of the address that has the most, so that neither idle nor half-sent ones
    // can lock anyone out. Behind a proxy every connection comes from the proxy, so the oldest makes way.
    // One that is turned away is closed once the lock is let go.
    void Admit(Hub::Context& home, tcp::socket socket) {
        beast::error_code error;
        const auto peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = AddressGroup(peer.address());
        const Hub::Lock lock(hub.mutex);
        if (!hub.options.behind_proxy) {
            const auto held = hub.connections_by_address.find(address);
            if (held != hub.connections_by_address.end() &&
                held->second >= hub.options.connections_per_address) {
                return;
            }
        }
        if (hub.connections >= hub.options.max_connections &&
            !hub.MakeRoom(hub.options.behind_proxy ? std::string() : address)) {
            return;
        }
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
