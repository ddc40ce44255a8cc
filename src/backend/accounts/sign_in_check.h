#pragma once

#include <optional>
#include <string>

#include "backend/requests/refusal.h"

namespace ember::backend {

// The slow half of a sign-in by passphrase: its hash. It touches neither the database nor the service's
// memory, so a server can do it on a thread of its own while it answers the other players.
struct PassphraseCheck {
    // Hashes, once, on any thread.
    void Run();

    // The request is refused before any hash.
    std::optional<Refusal> refusal;
    // Which identity, as "provider:address", and what was typed for it.
    std::string name;
    std::string passphrase;
    // The identity's hash when the check was prepared; none for a new address.
    std::optional<std::string> stored_hash;

    bool matches = false;
    // For a new address.
    std::string new_hash;
    // Run has returned.
    bool is_done = false;
};

inline Refusal CannotCheckPassphrase() {
    return {503, protocol::ErrorKind::server_fault, "the passphrase cannot be checked now"};
}

}  // namespace ember::backend
