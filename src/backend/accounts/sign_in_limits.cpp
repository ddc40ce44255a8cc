#include "backend/accounts/sign_in_limits.h"

#include <memory>

namespace ember::backend {
namespace {

// A bound on what guessers can make us remember; the owners only lose their head start.
constexpr std::size_t kMostKnownAddresses = 100'000;

}  // namespace

SignInLimits::SignInLimits(const ServiceOptions& options)
    : limiters_{
          RateLimiter(5, 30 * kTicksPerSecond),
          RateLimiter(5, 30 * kTicksPerSecond),
          RateLimiter(10, 30 * kTicksPerSecond),
          RateLimiter(options.sign_ups_per_address, kTicksPerHour / options.sign_ups_per_address),
          RateLimiter(options.sign_ups_per_network, kTicksPerHour / options.sign_ups_per_network),
          // A server hashes them a network after another, so that all the others cannot keep one out.
          RateLimiter(10, kTicksPerSecond),
          RateLimiter(20, kTicksPerSecond / 2),
          RateLimiter(5, kTicksPerMinute),
      } {}

void SignInLimits::Check(Kind kind, const std::string& key, Ticks now) const {
    const std::lock_guard lock(mutex_);
    limiters_[kind].Check(key, now);
}

void SignInLimits::Count(Kind kind, const std::string& key, Ticks now, UndoLog& undo) {
    auto own = std::make_shared<UndoLog>();
    {
        const std::lock_guard lock(mutex_);
        limiters_[kind].Count(key, now, *own);
    }
    undo.Add([this, own] {
        const std::lock_guard lock(mutex_);
        own->UndoAll();
    });
}

bool SignInLimits::IsKnown(const std::string& from) const {
    const std::lock_guard lock(mutex_);
    return known_.contains(from);
}

void SignInLimits::Remember(const std::string& from, UndoLog& undo) {
    {
        const std::lock_guard lock(mutex_);
        if (known_.contains(from)) return;
        if (known_.size() >= kMostKnownAddresses) known_.clear();
        known_.insert(from);
    }
    undo.Add([this, from] {
        const std::lock_guard lock(mutex_);
        known_.erase(from);
    });
}

}  // namespace ember::backend
