#include <boost/asio/post.hpp>

#include <chrono>

#include "apps/server/http/connection.h"
#include "backend/requests/network.h"

// The hashes of sign-ins and sign-ups, on a thread of their own, so that the writer hashes nothing: each
// waits in the gate, within its bounds, and then for its turn in a batch as any request.
namespace ember::backend::web {
namespace {

using Lane = SignInGate<Job>::Lane;

Lane LaneOf(const SignInCheck& check) {
    if (check.is_from_known_address) return Lane::known_address;
    return check.secret == SignInCheck::Secret::password ? Lane::password : Lane::passphrase;
}

Reply TooManySignIns(std::chrono::seconds wait) {
    Reply reply =
        ErrorReply(429, protocol::ErrorKind::too_many_requests, "too many sign-ins, try again later");
    reply.retry_after_seconds = static_cast<int>(wait.count());
    return reply;
}

}  // namespace

std::optional<Reply> Hub::RefusalOfGuest(const protocol::Request& request) const {
    const auto kind = static_cast<std::size_t>(SignInCheck::Secret::password);
    const auto wait = sign_ins.Refusal(NetworkOf(request.peer), Lane::password, hash_work[kind]);
    return wait ? std::optional(TooManySignIns(*wait)) : std::nullopt;
}

std::optional<Reply> Hub::Hash(Job job) {
    const SignInCheck& check = *job.check;
    const auto kind = static_cast<std::size_t>(check.secret);
    const Lane lane = LaneOf(check);
    const std::string network = NetworkOf(job.request.peer);
    if (const auto wait = sign_ins.Admit(network, lane, hash_work[kind], std::move(job)))
        return TooManySignIns(*wait);
    if (!std::exchange(is_hashing, true)) asio::post(hashing, [this] { HashAll(); });
    return std::nullopt;
}

// Back in the queue once hashed. The lock is let go while it hashes.
void Hub::HashAll() {
    for (;;) {
        std::optional<Job> job;
        {
            const Lock lock(mutex);
            job = sign_ins.Next();
            if (!job) {
                is_hashing = false;
                return;
            }
        }
        // By the clock on the wall, so that the bound on what may wait holds when the thread waits for a
        // processor.
        const auto start = std::chrono::steady_clock::now();
        job->check->Run();
        job->check->is_done = true;
        const auto took = std::chrono::steady_clock::now() - start;
        const Lock lock(mutex);
        auto& expected = hash_work[static_cast<std::size_t>(job->check->secret)];
        expected += (std::chrono::duration_cast<std::chrono::nanoseconds>(took) - expected) / 8;
        Enqueue(std::move(*job));
    }
}

}  // namespace ember::backend::web
