#pragma once

#include <optional>
#include <string>

#include "backend/requests/refusal.h"

namespace ember::backend {

// The slow half of a sign-in or a sign-up: the hash of its secret, a guest's password or a person's
// passphrase. It touches neither the database nor the service's memory, so a server does it on a thread of
// its own, and the writer, which handles the request after it, hashes nothing.
struct SignInCheck {
    // A guest's password is long and random, and takes a light hash; a passphrase takes a costly one.
    enum class Secret { password, passphrase };

    // Hashes, once, on any thread.
    void Run();

    // The request is refused before any hash.
    std::optional<Refusal> refusal;
    Secret secret = Secret::passphrase;
    // Whose: "provider:address" for an identity, the digest of its id for a guest.
    std::string name;
    std::string typed;
    // The hash stored when the check was prepared; none for a new guest or address.
    std::optional<std::string> stored_hash;
    // There is none and one is to be made.
    bool is_new = false;
    // From an address that has signed in to the identity before, which its owner most likely is.
    bool is_from_known_address = false;

    bool matches = false;
    std::string new_hash;
    // Run has returned, or there is nothing to hash.
    bool is_done = false;
};

inline Refusal CannotCheckSecret() {
    return {503, protocol::ErrorKind::server_fault, "the password cannot be checked now"};
}

}  // namespace ember::backend
