/*
 * Queues each read on its asker's home context and answers the reads there, a round at a time. The
 * mutex is held to gather a round and later to count its replies, but not while the service works
 * or the replies are written. What each read cost is charged to its turn before another round is
 * taken.
 */
#include <boost/asio/post.hpp>

#include "apps/server/http/connection.h"

// The plain reads, which each connection thread answers for its own connections beside the batches.
namespace ember::backend::web {

void Hub::EnqueueRead(Job job) {
    Context& home = job.asker->Home();
    // Copied first, because the job that holds it is moved away in the same call that is given the
    // turn.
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
        // Each reply is checked and counted before the next one, and one that is replaced counts
        // as the short error it has become.
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            Reply& reply = replies[i];
            const std::size_t large = LargeBytes(reply.Body().size());
            if (large > unread_answers.Room() || large > unread_answers.RoomOf(requests[i].peer)) {
                reply = ErrorReply(429, protocol::ErrorKind::too_many_requests, "try again later");
            }
            jobs[i].asker->Count(reply);
        }
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i].asker->WriteCounted(std::move(replies[i]));
    // The flag stays set while rounds remain, so that EnqueueRead does not start a second chain of
    // them.
    if (home.reads.IsEmpty()) {
        home.is_reading = false;
    } else {
        asio::post(home, [this, &home] { AnswerReads(home); });
    }
}

}  // namespace ember::backend::web
