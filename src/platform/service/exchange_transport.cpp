/*
 * Runs blocking exchanges behind the Transport interface and hands each reply over as a future.
 * InlineTransport finishes the exchange inside Send, so its future is ready on return.
 * WorkerTransport queues jobs under a mutex for its single thread to take from the front.
 */
#include "platform/service/exchange_transport.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace ember::platform {
namespace {

using protocol::Reply;
using std::chrono::milliseconds;

class InlineTransport : public Transport {
public:
    explicit InlineTransport(Exchange exchange) : exchange_(std::move(exchange)) {}

    std::future<Reply> Send(protocol::Request request, milliseconds limit) override {
        std::promise<Reply> reply;
        // An empty stop token never asks for a stop, so this exchange has just its limit to end
        // it.
        reply.set_value(exchange_(request, limit, {}));
        return reply.get_future();
    }

private:
    Exchange exchange_;
};

class WorkerTransport : public Transport {
public:
    explicit WorkerTransport(Exchange exchange)
        : exchange_(std::move(exchange)), thread_([this](std::stop_token stop) { Work(stop); }) {}

    std::future<Reply> Send(protocol::Request request, milliseconds limit) override {
        const std::scoped_lock lock(mutex_);
        // Time spent in the queue counts: with a limit of 500 ms and 200 ms of waiting, the
        // exchange gets 300.
        jobs_.push_back({std::move(request), Clock::now() + limit, {}});
        wake_.notify_one();
        // Still under the lock, so the worker cannot have taken the job away yet.
        return jobs_.back().reply.get_future();
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Job {
        protocol::Request request;
        Clock::time_point deadline;
        std::promise<Reply> reply;
    };

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // After a stop the wait still returns true if jobs remain, so the second test is what ends
        // the loop then.
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Send can add jobs while the exchange runs.
            lock.unlock();
            const auto left = std::chrono::duration_cast<milliseconds>(job.deadline - Clock::now());
            job.reply.set_value(left.count() > 0 ? exchange_(job.request, left, stop)
                                                 : Reply{protocol::kTimedOut, ""});
            lock.lock();
        }
    }

    Exchange exchange_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<Job> jobs_;
    // Last, so that it is joined before the rest goes.
    std::jthread thread_;
};

}  // namespace

std::unique_ptr<Transport> MakeTransport(Exchange exchange, Threading threading) {
    if (threading == Threading::worker) return std::make_unique<WorkerTransport>(std::move(exchange));
    return std::make_unique<InlineTransport>(std::move(exchange));
}

}  // namespace ember::platform
