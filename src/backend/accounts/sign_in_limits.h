#pragma once

#include <array>
#include <mutex>
#include <string>
#include <unordered_set>

#include "backend/requests/rate_limiter.h"
#include "backend/service_options.h"

namespace ember::backend {

// How fast an address, a network or a guesser may sign in, sign up, have secrets hashed and renew a session.
// A server checks them as a request arrives, on whichever thread reads it, so that one that would be refused
// costs no hash; the writer counts them as it handles the request. So each call locks, briefly, and nothing
// is hashed or read under the lock.
class SignInLimits {
public:
    enum Kind {
        // Wrong guest passwords, by guest.
        failed_guests,
        // Wrong passphrases, by identity and address, and by identity and network from the addresses that
        // have never signed in to it: a guesser is slowed where it guesses, and the owner still gets in from
        // anywhere else.
        guesses_by_address,
        guesses_by_network,
        // New accounts and identities.
        sign_ups_by_address,
        sign_ups_by_network,
        // For passphrases, by the address and the network that ask.
        hashes_by_address,
        hashes_by_network,
        // Renewals of a session, by the digest of its refresh token: a game renews once a day.
        refreshes,
        kinds,
    };

    explicit SignInLimits(const ServiceOptions& options);

    // Refuses, 429, when the key has no event left.
    void Check(Kind kind, const std::string& key, Ticks now) const;
    // Taken back with the batch.
    void Count(Kind kind, const std::string& key, Ticks now, UndoLog& undo);

    // The addresses that signed in to an identity, as "identity address".
    bool IsKnown(const std::string& from) const;
    void Remember(const std::string& from, UndoLog& undo);

private:
    mutable std::mutex mutex_;
    std::array<RateLimiter, kinds> limiters_;
    std::unordered_set<std::string> known_;
};

}  // namespace ember::backend
