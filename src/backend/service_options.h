#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "base/ticks.h"

namespace ember::backend {

struct ServiceOptions {
    std::filesystem::path folder;
    std::function<Ticks()> clock = SystemUtcNow;
    // Decides the draws, and nothing that is secret.
    std::uint64_t seed = 0;
    bool accept_sandbox_receipts = false;
    // When set, a client that starts with others is turned away. They say nothing about a player.
    std::string client_app_id{};
    std::string signature_key{};
    // An unused refresh token expires; each use renews it.
    Ticks refresh_token_life = 30 * kTicksPerDay;
    // New accounts and identities: so many at once and then so many an hour, from one address and from one
    // network, an IPv4 /24 or an IPv6 /48. An IPv6 address counts by its first 64 bits. There is no bound
    // for all together, which a crowd of addresses could use up for everyone.
    int sign_ups_per_address = 10;
    int sign_ups_per_network = 30;
    // The length of the log at which a checkpoint is due. Each time the log starts over, the writer folds in
    // what came since the checkpoint and waits for the disk, which holds up every save. A save adds some
    // 3 KB (6.5 KB to a database made with pages of 4 KB), so at 20,000 saves a second that is about once a
    // second, where SQLite's own 1,000 pages made it many times more often.
    std::int64_t long_log_bytes = 64 << 20;
};

}  // namespace ember::backend
