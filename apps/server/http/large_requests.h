#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "apps/server/http/byte_budget.h"

namespace ember::backend::web {

// The bodies over 16 KiB that are being read, which slow senders could otherwise make us hold without end.
// No one address may hold more than a share of them.
class LargeRequests {
public:
    static constexpr std::size_t kBound = 48 << 20;
    static constexpr std::size_t kPerAddress = kBound / 16;

    // False, holding nothing, when there is no room for them.
    bool TryTake(const std::string& address, std::size_t bytes) {
        std::size_t& held = by_address_[address];
        if (bytes > all_.Room() || held + bytes > kPerAddress) {
            if (held == 0) by_address_.erase(address);
            return false;
        }
        held += bytes;
        all_.Take(bytes);
        return true;
    }

    // What TryTake took for the address.
    void Give(const std::string& address, std::size_t bytes) {
        const auto held = by_address_.find(address);
        if ((held->second -= bytes) == 0) by_address_.erase(held);
        all_.Give(bytes);
    }

private:
    ByteBudget all_{kBound};
    std::unordered_map<std::string, std::size_t> by_address_;
};

}  // namespace ember::backend::web
