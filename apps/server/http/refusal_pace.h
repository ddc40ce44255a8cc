#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <unordered_map>

namespace ember::backend::web {

// Requests whose token is not good that an address is told of at once, and then how often, so that made-up
// tokens cost their sender its time rather than the server's. A connection waits for its answer, which it
// would otherwise have again at once and ask again.
class RefusalPace {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int kAtOnce = 10;
    static constexpr std::chrono::milliseconds kPace{100};

    // How long the next refusal of a token at the address waits.
    Clock::duration Wait(const std::string& address, Clock::time_point now = Clock::now()) {
        if (due_.size() >= next_sweep_) {
            std::erase_if(due_, [&](const auto& due) { return due.second <= now; });
            next_sweep_ = std::max<std::size_t>(1024, 2 * due_.size());
        }
        auto& due = due_.try_emplace(address, now).first->second;
        due = std::max(due, now) + kPace;
        return std::max(due - now - kPace * kAtOnce, Clock::duration());
    }

private:
    // When the addresses told lately are next told at once, and when those that are not are let go.
    std::unordered_map<std::string, Clock::time_point> due_;
    std::size_t next_sweep_ = 1024;
};

}  // namespace ember::backend::web
