#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "apps/server/http/fair_queue.h"
#include "apps/server/http/http_server.h"
#include "apps/server/http/large_requests.h"
#include "apps/server/http/refusal_pace.h"
#include "apps/server/http/sign_in_gate.h"
#include "apps/server/http/unread_answers.h"
#include "apps/server/http/waiting_lists.h"
#include "backend/service.h"

namespace ember::backend::web {

namespace asio = boost::asio;
using protocol::Reply;

// Of the processor time of each round of requests. A save takes a tenth of it; who asks for more sits out
// rounds in proportion.
constexpr std::chrono::milliseconds kRoundShare{1};
// That read requests and write answers, each connection on one of them for as long as it lasts. Parsing and
// writing cost more than the bookkeeping that they share, so that one thread for all would hold up the
// batches.
constexpr int kConnectionThreads = 6;
// What a hash is expected to take until some have been timed.
constexpr std::chrono::milliseconds kFirstPasswordHash{2};
constexpr std::chrono::milliseconds kFirstPassphraseHash{25};

class Connection;

struct Job {
    protocol::Request request;
    std::shared_ptr<Connection> asker;
    // Whose turn it is in the fair share.
    std::string turn{};
    // A sign-in's or a sign-up's hash, done before it waits for its turn in a batch.
    std::shared_ptr<SignInCheck> check{};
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
    LargeRequests large_requests{};
    UnreadAnswers unread_answers{};
    // One for each connection thread, which alone runs it, so that a connection, which stays on one, needs
    // no strand, and what is handed to a busy thread wakes no one. After the counters, because the
    // connections that they still hold count themselves out.
    std::vector<std::unique_ptr<Context>> io = MakeContexts();
    std::vector<asio::executor_work_guard<Context::executor_type>> keep_running = KeepRunning(io);
    std::atomic<std::size_t> next_io{0};
    // The pools post to the context, so they come after it. Jobs only pass through them, and are let go here.
    asio::thread_pool answering{1};
    // Hashes passwords and passphrases, which would hold up everyone else's requests.
    asio::thread_pool hashing{1};
    // Folds the database's log into it, which would hold up the batches.
    asio::thread_pool checkpoints{1};
    // Puts the batches on the disk, while the next one runs.
    asio::thread_pool flushing{1};
    // The requests that wait, by the account that asks or, without one, by the address. Each batch takes one
    // of each in turn, and so does each connection thread's round of plain reads.
    FairQueue<Job> queue{kRoundShare};
    // The sign-ins and sign-ups that wait for their hash, and what a hash of each kind has taken lately,
    // waits for a processor included.
    SignInGate<Job> sign_ins{{options.sign_ins_per_network, options.sign_in_work}};
    std::array<std::chrono::nanoseconds, 2> hash_work{kFirstPasswordHash, kFirstPassphraseHash};
    bool is_batch_posted = false;
    bool is_batch_running = false;
    // The batches that wait for a flush, which one flush ends together. Their large answers count among
    // the unread ones already, against the room of the next batches.
    std::vector<Committed> unflushed{};
    bool is_flushing = false;
    bool is_hashing = false;
    bool is_checkpointing = false;

    // At most one each, by token: a newer poll ends the older.
    std::unordered_map<std::string, std::shared_ptr<Hold>> holds{};
    RefusalPace refusals{};

    // On the connection's thread and outside the lock, so that the connections do it side by side: whose
    // turn the job is and, for a player known to be good, its body; for a sign-in, what its hash needs.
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
    // Under the lock: into the hashes' queue, or else the refusal, when its bounds are met.
    std::optional<Reply> Hash(Job job);
    // Under the lock, before a guest's sign-in or sign-up is parsed: the refusal that its hash would get now,
    // so that a crowd turned away costs little more than its header.
    std::optional<Reply> RefusalOfGuest(const protocol::Request& request) const;
    // On the hashing thread, one after another until none waits.
    void HashAll();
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
    // On the answering thread, with the room for large answers in all and of each request's address.
    void Answer(std::vector<Job> batch, std::size_t room, std::span<const std::size_t> rooms);
    // On the flushing thread, until no batch waits.
    void FlushAll();
    // Once its batch is on the disk, or with the fault that all of it gets.
    void Deliver(Committed committed, const std::optional<Reply>& fault, Answers& answers);
    // Whether a new connection from the address may come in, closing one that waits to make room for it
    // when all are taken.
    bool Admits(const std::string& address);
    // Closes the connection that has waited longest at the address with the most that wait; false when none
    // is closed. A newcomer from an address that has some waiting already only takes the place of one of an
    // address that has more than one more, so that addresses that hold many do not take one another's places
    // for ever. A newcomer of no known address takes the place of the one that has waited longest there.
    bool MakeRoom(const std::string& newcomer);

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

}  // namespace ember::backend::web
