#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace ember::backend {

// The sign-ins and sign-ups that wait for their hash, which a thread of their own does one at a time, so that
// no other player's request waits behind one. The work that may wait is bounded, from one network and from
// all: a sign-in beyond it is turned away at once, to come back later, so that none waits long. Sign-ins
// from an address that has signed in to its identity before, which are mostly its owner's, are hashed
// first, so that guessers elsewhere cannot keep the owner out. Within each, one network's waits behind one
// of every other network's at most.
template <typename Item>
class SignInGate {
public:
    using Duration = std::chrono::nanoseconds;

    struct Bounds {
        // That wait at once from one network.
        int per_network = 4;
        // The hashes that wait in all, by what they are expected to take, for each of the two kinds.
        Duration most_work = std::chrono::milliseconds(250);
    };
    enum class Lane { known_address, other };

    explicit SignInGate(Bounds bounds = {}) : bounds_(bounds) {}

    // Null when it waits its turn; otherwise how long to wait before asking again, since all that may
    // wait does. `work` is what it is expected to take. One that finds none waiting always waits.
    std::optional<std::chrono::seconds> Admit(const std::string& network, Lane lane, Duration work,
                                              Item item) {
        Queue& queue = queues_[static_cast<int>(lane)];
        std::deque<Waiting>& own = queue.by_network[network];
        const bool is_full = queue.work > Duration() && queue.work + work > bounds_.most_work;
        if (std::ssize(own) >= bounds_.per_network || is_full) {
            if (own.empty()) queue.by_network.erase(network);
            // The wait until all that waits now is done, and at least a second.
            return std::chrono::seconds(1) + std::chrono::duration_cast<std::chrono::seconds>(queue.work);
        }
        if (own.empty()) queue.turns.push_back(network);
        own.push_back({std::move(item), work});
        queue.work += work;
        return std::nullopt;
    }

    // The next to hash: those of the known addresses first, and in each lane a network after another.
    std::optional<Item> Next() {
        for (Queue& queue : queues_) {
            if (queue.turns.empty()) continue;
            std::string network = std::move(queue.turns.front());
            queue.turns.pop_front();
            const auto own = queue.by_network.find(network);
            Waiting waiting = std::move(own->second.front());
            own->second.pop_front();
            queue.work -= waiting.work;
            if (own->second.empty()) {
                queue.by_network.erase(own);
            } else {
                queue.turns.push_back(std::move(network));
            }
            return std::move(waiting.item);
        }
        return std::nullopt;
    }

    bool IsEmpty() const { return queues_[0].turns.empty() && queues_[1].turns.empty(); }

private:
    struct Waiting {
        Item item;
        Duration work;
    };
    struct Queue {
        std::unordered_map<std::string, std::deque<Waiting>> by_network;
        // The networks that have something waiting, in the order in which they are served.
        std::deque<std::string> turns;
        Duration work{};
    };

    Bounds bounds_;
    Queue queues_[2];
};

}  // namespace ember::backend
