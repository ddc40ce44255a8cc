#pragma once

#include <string>
#include <unordered_map>

#include "backend/requests/undo_log.h"
#include "base/ticks.h"

namespace ember::backend {

// Allows each key a burst of events and then one more per interval.
class RateLimiter {
public:
    RateLimiter(int burst, Ticks interval) : burst_(burst), interval_(interval) {}

    // Refuses the request when the key has no event left.
    void Check(const std::string& key, Ticks now) const;
    void Count(const std::string& key, Ticks now, UndoLog& undo);
    void CheckAndCount(const std::string& key, Ticks now, UndoLog& undo);

private:
    static constexpr std::size_t kFirstSweep = 1024;

    int burst_;
    Ticks interval_;
    // When each key will have its whole burst again.
    std::unordered_map<std::string, Ticks> rested_;
    std::size_t next_sweep_ = kFirstSweep;
};

}  // namespace ember::backend
