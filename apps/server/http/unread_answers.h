#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "apps/server/http/byte_budget.h"

namespace ember::backend::web {

// Answers over 16 KiB that their readers have not taken: each counts from when it is made until its reader
// has taken every byte, so that readers that never read cannot make us, or the kernel, hold them without
// end. No one address may hold more than a share of them. A batch is given the room of the address of each
// of its requests when it starts, and a read is refused once it finds none.
class UnreadAnswers {
public:
    static constexpr std::size_t kBound = 24 << 20;
    static constexpr std::size_t kShare = kBound / 12;

    // What is left in all, less `more` that is about to be held.
    std::size_t Room(std::size_t more = 0) const { return all_.Room(more); }
    // What is left for the address.
    std::size_t RoomOf(const std::string& address) const {
        const auto held = by_address_.find(address);
        const std::size_t now = held == by_address_.end() ? 0 : held->second;
        return now >= kShare ? 0 : kShare - now;
    }

    void Take(const std::string& address, std::size_t bytes) {
        if (bytes == 0) return;
        by_address_[address] += bytes;
        all_.Take(bytes);
    }
    // Some or all of what Take took for the address.
    void Give(const std::string& address, std::size_t bytes) {
        if (bytes == 0) return;
        const auto held = by_address_.find(address);
        if ((held->second -= bytes) == 0) by_address_.erase(held);
        all_.Give(bytes);
    }

private:
    ByteBudget all_{kBound};
    std::unordered_map<std::string, std::size_t> by_address_;
};

}  // namespace ember::backend::web
