/*
 * Parks chat polls by token and answers them later. Deliver either sends a reply or gives the job
 * to Park, whose timer bounds the wait. EndHold then sends the reply found earlier, Forget drops
 * it unsent, and Reread asks the service again and passes the fresh replies through Deliver, which
 * may park them once more.
 */
#include <boost/asio/post.hpp>

#include <algorithm>

#include "apps/server/http/connection.h"

// Chat polls that found nothing, held beside the batches until their channel has news.
namespace ember::backend::web {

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
    // Set only on the first pass, so a reread poll keeps its deadline: held for 20 seconds and
    // woken after 15, it can be parked for 5 more.
    if (!job.held_until)
        job.held_until = now + std::min(hold->longest, std::chrono::seconds(protocol::kLongestHoldSeconds));
    if (*job.held_until <= now) return send();
    Park(std::move(job), std::move(reply), std::move(hold->channel));
}

void Hub::Park(Job job, Reply reply, std::string channel) {
    const std::string token = job.request.token;
    // The older poll must leave first, since emplace would not replace its entry.
    EndHold(token);
    const auto until = *job.held_until;
    // On the poll's own thread, like the rest of its connection.
    asio::steady_timer bound(job.asker->Home());
    auto hold =
        std::make_shared<Hold>(std::move(job), std::move(reply), std::move(channel), std::move(bound));
    holds.emplace(token, hold);
    hold->job.asker->WatchWhileHeld(hold);
    hold->bound.expires_at(until);
    // Cancelling runs this handler too, and the token may by then belong to a newer hold, hence
    // the comparison. The weak pointer keeps the timer from owning its own hold.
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
    // Taken out before the erase, which would otherwise destroy the reply still to be sent.
    const std::shared_ptr<Hold> hold = std::move(found->second);
    holds.erase(found);
    hold->bound.cancel();
    hold->job.asker->Send(std::move(hold->reply));
}

void Hub::Reread(std::vector<Job> woken) {
    asio::post(AnyContext(), [this, woken = std::make_shared<std::vector<Job>>(std::move(woken))] {
        std::vector<protocol::Request> requests;
        for (const Job& job : *woken) requests.push_back(job.request);
        // Runs before the lock is taken; replies are matched to jobs by index.
        std::vector<Reply> replies = service.HandleHeldPolls(requests);
        const Lock lock(mutex);
        for (std::size_t i = 0; i < woken->size(); ++i)
            Deliver(std::move((*woken)[i]), std::move(replies[i]));
        woken->clear();
    });
}

}  // namespace ember::backend::web
