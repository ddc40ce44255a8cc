#include <boost/asio/post.hpp>

#include <algorithm>

#include "apps/server/http/connection.h"
#include "backend/requests/network.h"
#include "base/thread_time.h"

// The writer's batches: every request that is not a plain read waits for one, takes its turn in it, shares
// its commit and is answered once that is on the disk.
namespace ember::backend::web {

void Hub::Prepare(Job& job) const {
    job.turn = service.TurnOf(job.request, &job.asker->Known());
    // A plain read is parsed on a connection's thread in any case.
    if (Service::IsPlainRead(job.request.operation)) return;
    // Here, so that the writer looks nothing up for a sign-in, and its hash is done before it has a turn.
    job.check = service.Prepare(job.request);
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

void Hub::AnswerBatches() {
    for (;;) {
        std::vector<Job> batch;
        std::size_t room = 0;
        // Each request's address's, as it was when the batch began.
        std::vector<std::size_t> rooms;
        {
            const Lock lock(mutex);
            is_batch_posted = false;
            is_batch_running = !queue.IsEmpty();
            if (!is_batch_running) return;
            for (auto& [turn, job] : queue.TakeRound()) {
                job.asker->Served();
                rooms.push_back(unread_answers.RoomOf(job.request.peer));
                batch.push_back(std::move(job));
            }
            room = unread_answers.Room();
        }
        Answer(std::move(batch), room, rooms);
    }
}

void Hub::Answer(std::vector<Job> batch, std::size_t room, std::span<const std::size_t> rooms) {
    std::vector<protocol::Request> requests;
    std::vector<std::shared_ptr<SignInCheck>> checks;
    std::vector<std::shared_ptr<const EarlyBody>> bodies;
    auto ready = std::make_shared<std::vector<Job>>();
    for (Job& job : batch) {
        requests.push_back(std::move(job.request));
        checks.push_back(job.check);
        bodies.push_back(job.body);
        ready->push_back(std::move(job));
    }
    std::vector<std::chrono::nanoseconds> costs(requests.size());
    auto replies =
        std::make_shared<std::vector<Reply>>(service.HandleAll(requests, room, checks, costs, bodies, rooms));
    // Their parsed bodies are let go with the jobs, once they are answered.
    bodies.clear();
    // Polls that are held may be handled again.
    for (std::size_t i = 0; i < ready->size(); ++i) (*ready)[i].request = std::move(requests[i]);
    Committed committed{ready, replies, service.TakeChatNews()};
    const Lock lock(mutex);
    for (std::size_t i = 0; i < replies->size(); ++i) {
        queue.Charge((*ready)[i].turn, costs[i] + (*ready)[i].early_cost);
        // The next batch runs while this one is flushed, and its large answers count already.
        unread_answers.Take((*ready)[i].request.peer, LargeBytes((*replies)[i].body.size()));
    }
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
    std::vector<Job>& jobs = *committed.jobs;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const protocol::Request& request = jobs[i].request;
        // From now on counted by the connection that writes it.
        unread_answers.Give(request.peer, LargeBytes((*committed.replies)[i].body.size()));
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

void Hub::HandOut(Answers answers) {
    for (auto& [home, list] : answers) {
        asio::post(*home, [list = std::make_shared<Answers::mapped_type>(std::move(list))] {
            for (auto& [asker, reply] : *list) asker->WriteCounted(std::move(reply));
            list->clear();
        });
    }
}

}  // namespace ember::backend::web
