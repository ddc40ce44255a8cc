#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "apps/server/http/byte_budget.h"

namespace ember::backend::web {

// The bodies over 16 KiB that are being read, which slow senders could otherwise make us hold without end.
// No one address, account or token may hold more than a share of them, and the last of the room is kept for
// players who hold none, so that whoever holds all it may leaves room for the saves of everyone else.
class LargeRequests {
public:
    static constexpr std::size_t kBound = 48 << 20;
    static constexpr std::size_t kShare = kBound / 16;
    // Some 25 of the largest saves at once, and some 400 of the game's own.
    static constexpr std::size_t kKeptForNewcomers = kBound / 6;

    // Who holds a body: where it comes from, the account of its token, and the token.
    struct Holder {
        std::string address;
        std::string account;
        std::string token;
    };

    // False, holding nothing, when there is no room for them.
    bool TryTake(const Holder& holder, std::size_t bytes) {
        std::size_t most_held = 0;
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            const auto held = held_[kind].find(KeyOf(holder, kind));
            const std::size_t now = held == held_[kind].end() ? 0 : held->second;
            if (now + bytes > kShare) return false;
            most_held = std::max(most_held, now);
        }
        // A holder of none may use all that is left, and any other all but what is kept.
        if (bytes > all_.Room(most_held > 0 ? kKeptForNewcomers : 0)) return false;
        for (std::size_t kind = 0; kind < kKinds; ++kind) held_[kind][KeyOf(holder, kind)] += bytes;
        all_.Take(bytes);
        return true;
    }

    // What TryTake took for the holder.
    void Give(const Holder& holder, std::size_t bytes) {
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            const auto held = held_[kind].find(KeyOf(holder, kind));
            if ((held->second -= bytes) == 0) held_[kind].erase(held);
        }
        all_.Give(bytes);
    }

private:
    static constexpr std::size_t kKinds = 3;
    static const std::string& KeyOf(const Holder& holder, std::size_t kind) {
        return kind == 0 ? holder.address : kind == 1 ? holder.account : holder.token;
    }

    ByteBudget all_{kBound};
    // By address, by account and by token.
    std::array<std::unordered_map<std::string, std::size_t>, kKinds> held_;
};

}  // namespace ember::backend::web
