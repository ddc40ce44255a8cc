#pragma once

#include <algorithm>
#include <array>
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
// first, so that guessers elsewhere cannot keep the owner out; the others share the thread's time evenly
// between guests' light hashes and passphrases' costly ones, so that a crowd of either leaves the other its
// half. Within each, one network's waits behind one of every other network's at most.
template <typename Item>
class SignInGate {
public:
    using Duration = std::chrono::nanoseconds;

    struct Bounds {
        // That wait at once from one network, in each lane.
        int per_network = 4;
        // The hashes that wait in each lane, by what they are expected to take.
        Duration most_work = std::chrono::milliseconds(250);
    };
    enum class Lane { known_address, password, passphrase };

    explicit SignInGate(Bounds bounds = {}) : bounds_(bounds) {}

    // Null when one more may wait; otherwise how long to wait before asking again, since all that may wait
    // does: a second, and more when more than a second of work waits. `work` is what it is expected to
    // take. One that finds none waiting always may.
    std::optional<std::chrono::seconds> Refusal(const std::string& network, Lane lane, Duration work) const {
        const Queue& queue = queues_[static_cast<std::size_t>(lane)];
        const auto own = queue.by_network.find(network);
        const bool is_network_full =
            own != queue.by_network.end() && std::ssize(own->second) >= bounds_.per_network;
        const bool is_full = queue.work > Duration() && queue.work + work > bounds_.most_work;
        if (!is_network_full && !is_full) return std::nullopt;
        return std::chrono::seconds(1) + std::chrono::duration_cast<std::chrono::seconds>(queue.work);
    }

    // As Refusal, and it waits when there is none.
    std::optional<std::chrono::seconds> Admit(const std::string& network, Lane lane, Duration work,
                                              Item item) {
        if (auto refusal = Refusal(network, lane, work)) return refusal;
        Queue& queue = queues_[static_cast<std::size_t>(lane)];
        std::deque<Waiting>& own = queue.by_network[network];
        if (own.empty()) queue.turns.push_back(network);
        own.push_back({std::move(item), work});
        queue.work += work;
        return std::nullopt;
    }

    // The next to hash: those of the known addresses first; then of the lane that has had less of the
    // thread's time while both waited; in each lane a network after another.
    std::optional<Item> Next() {
        Queue& known = queues_[0];
        Queue& passwords = queues_[1];
        Queue& passphrases = queues_[2];
        if (!known.turns.empty()) return Take(known);
        if (passwords.turns.empty() || passphrases.turns.empty()) {
            passwords.served = passphrases.served = Duration();
            if (!passwords.turns.empty()) return Take(passwords);
            if (!passphrases.turns.empty()) return Take(passphrases);
            return std::nullopt;
        }
        return Take(passwords.served <= passphrases.served ? passwords : passphrases);
    }

    bool IsEmpty() const {
        return std::ranges::all_of(queues_, [](const Queue& queue) { return queue.turns.empty(); });
    }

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
        // What it has been handed out since both lanes of the others last waited together.
        Duration served{};
    };

    static Item Take(Queue& queue) {
        std::string network = std::move(queue.turns.front());
        queue.turns.pop_front();
        const auto own = queue.by_network.find(network);
        Waiting waiting = std::move(own->second.front());
        own->second.pop_front();
        queue.work -= waiting.work;
        queue.served += waiting.work;
        if (own->second.empty()) {
            queue.by_network.erase(own);
        } else {
            queue.turns.push_back(std::move(network));
        }
        return std::move(waiting.item);
    }

    Bounds bounds_;
    std::array<Queue, 3> queues_;
};

}  // namespace ember::backend
