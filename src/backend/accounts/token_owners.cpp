/*
 * Maps token digests to accounts under one mutex, and works each digest out before taking the
 * lock, so that threads hold one another up only for a map operation.
 */
#include "backend/accounts/token_owners.h"

#include "backend/accounts/secrets.h"

namespace ember::backend {

void TokenOwners::Learn(const std::string& token, std::int64_t account) {
    std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    // Tested before the insertion, so the map holds at most 131,072 digests and the new one
    // outlives the clearing.
    if (accounts_.size() >= kMostKnown) accounts_.clear();
    accounts_.insert_or_assign(std::move(digest), account);
}

std::optional<std::int64_t> TokenOwners::Find(const std::string& token) const {
    if (token.empty()) return std::nullopt;
    const std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    const auto found = accounts_.find(digest);
    if (found == accounts_.end()) return std::nullopt;
    return found->second;
}

void TokenOwners::Forget(const std::string& token) {
    const std::string digest = Digest(token);
    const std::scoped_lock lock(mutex_);
    accounts_.erase(digest);
}

}  // namespace ember::backend
