#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ember::backend {

// What waits to be handled, by whose turn it is. A round takes the first of each turn that owes nothing.
// A turn owes the processor time that its requests took beyond a share of each round, and pays it back by
// sitting rounds out, so that whoever asks for costly work waits for it and not everyone else.
template <typename Item>
class FairQueue {
public:
    using Duration = std::chrono::nanoseconds;

    explicit FairQueue(Duration share) : share_(share) {}

    bool IsEmpty() const { return turns_.empty(); }

    void Push(const std::string& turn, Item item) {
        std::deque<Item>& queue = queues_[turn];
        if (queue.empty()) turns_.push_back(turn);
        queue.push_back(std::move(item));
    }

    // Each item with its turn. Never empty while anything waits: when every waiting turn owes, all debts
    // shrink by the least of theirs, since holding everyone back would only leave the service idle.
    std::vector<std::pair<std::string, Item>> TakeRound() {
        std::vector<std::pair<std::string, Item>> round;
        if (turns_.empty()) return round;
        Forgive(share_);
        if (std::ranges::all_of(turns_, [&](const std::string& turn) { return debts_.contains(turn); })) {
            Duration least = Duration::max();
            for (const std::string& turn : turns_) least = std::min(least, debts_.at(turn));
            Forgive(least);
        }
        for (std::size_t left = turns_.size(); left > 0; --left) {
            std::string turn = std::move(turns_.front());
            turns_.pop_front();
            const auto queue = queues_.find(turn);
            if (debts_.contains(turn)) {
                turns_.push_back(std::move(turn));
                continue;
            }
            Item item = std::move(queue->second.front());
            queue->second.pop_front();
            if (queue->second.empty()) {
                queues_.erase(queue);
            } else {
                turns_.push_back(turn);
            }
            round.emplace_back(std::move(turn), std::move(item));
        }
        return round;
    }

    // What an item of the turn took to handle.
    void Charge(const std::string& turn, Duration cost) {
        if (cost <= share_) return;
        debts_[turn] += cost - share_;
    }

    Duration DebtOf(const std::string& turn) const {
        const auto debt = debts_.find(turn);
        return debt == debts_.end() ? Duration() : debt->second;
    }

private:
    void Forgive(Duration amount) {
        for (auto debt = debts_.begin(); debt != debts_.end();) {
            debt->second -= amount;
            debt = debt->second <= Duration() ? debts_.erase(debt) : std::next(debt);
        }
    }

    Duration share_;
    std::unordered_map<std::string, std::deque<Item>> queues_;
    // The turns that have something waiting, in the order in which they are served.
    std::deque<std::string> turns_;
    // Only of the turns that owe, which few do: a request that takes more than a share is rare.
    std::unordered_map<std::string, Duration> debts_;
};

}  // namespace ember::backend
