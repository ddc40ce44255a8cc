/*
 * Each key holds a single time, which counted events push later by an interval; the key is refused
 * while that time lies too far ahead.
 */
#include "backend/requests/rate_limiter.h"

#include <algorithm>
#include <optional>

#include "backend/requests/refusal.h"

namespace ember::backend {

void RateLimiter::Check(const std::string& key, Ticks now) const {
    const auto entry = rested_.find(key);
    if (entry == rested_.end()) return;
    // With a burst of 5 and an interval of 1 s, five events at once leave a debt of 5 s, above the
    // 4 s allowed, so a sixth must wait 1 s.
    const Ticks debt = entry->second - now;
    // A debt beyond the whole burst means that the clock was set back, which is nobody's fault.
    if (debt > (burst_ - 1) * interval_ && debt <= burst_ * interval_) throw TooFast();
}

void RateLimiter::Count(const std::string& key, Ticks now, UndoLog& undo) {
    const auto [entry, is_new] = rested_.try_emplace(key, now);
    // Looks the key up again when undoing, since the sweep below may have erased its entry.
    undo.Add([this, key, before = is_new ? std::nullopt : std::optional(entry->second)] {
        if (before) {
            rested_[key] = *before;
        } else {
            rested_.erase(key);
        }
    });
    Ticks& rested = entry->second;
    rested = std::clamp(rested, now, now + (burst_ - 1) * interval_) + interval_;

    if (rested_.size() < next_sweep_) return;
    // A time that has passed means a whole burst, the same as no entry.
    std::erase_if(rested_, [now](const auto& entry) { return entry.second <= now; });
    next_sweep_ = std::max(kFirstSweep, 2 * rested_.size());
}

void RateLimiter::CheckAndCount(const std::string& key, Ticks now, UndoLog& undo) {
    Check(key, now);
    Count(key, now, undo);
}

}  // namespace ember::backend
