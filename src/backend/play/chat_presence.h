#pragma once

#include <string>
#include <unordered_map>

#include "backend/requests/undo_log.h"
#include "base/ticks.h"

namespace ember::backend {

// Who is in which chat channel. A member that stops polling stops counting after a while.
class ChatPresence {
public:
    static constexpr int kCapacity = 200;

    bool Holds(std::int64_t account, const std::string& channel, Ticks now) const;
    // Joins the channel, leaving any other, or stays in it. False when it is full.
    bool Enter(std::int64_t account, const std::string& channel, Ticks now, UndoLog& undo);
    void Leave(std::int64_t account, UndoLog& undo);
    int Count(const std::string& channel, Ticks now);

private:
    struct Member {
        std::string channel;
        Ticks last_seen = 0;
    };

    void KeepForUndo(std::int64_t account, UndoLog& undo);

    std::unordered_map<std::int64_t, Member> members_;
};

}  // namespace ember::backend
