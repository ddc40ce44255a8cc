#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace ember::backend {

// The account of each access token that the service has seen used, so that a server can give each account
// one turn, however many tokens are made up in its name. It is a hint: a token that it does not know, or no
// longer knows, is checked as before. Safe from any thread.
class TokenOwners {
public:
    void Learn(const std::string& token, std::int64_t account);
    std::optional<std::int64_t> Find(const std::string& token) const;
    // Once the token has been refused, so that it is checked again as soon as its header comes.
    void Forget(const std::string& token);

private:
    // Forgotten all at once beyond this, which only costs the players one turn by their address.
    static constexpr std::size_t kMostKnown = 1 << 17;

    mutable std::mutex mutex_;
    // By the token's digest.
    std::unordered_map<std::string, std::int64_t> accounts_;
};

}  // namespace ember::backend
