#pragma once

#include <string>
#include <unordered_map>

#include "backend/requests/undo_log.h"
#include "base/ticks.h"

namespace ember::backend {

// Who is in which chat channel. A member that stops polling stops counting after a while. A full channel
// makes room for a newcomer by the seat of a member of the network that holds the most of its seats, when
// that holds at least two more than the newcomer's own: so accounts of a few networks cannot fill every
// channel, and a player is turned away only while no network holds more than one seat more than its own.
class ChatPresence {
public:
    static constexpr int kCapacity = 200;

    bool Holds(std::int64_t account, const std::string& channel, Ticks now) const;
    // Joins the channel, leaving any other, or stays in it, from an address of the network. False when it is
    // full and no network holds more than its share.
    bool Enter(std::int64_t account, const std::string& channel, const std::string& network, Ticks now,
               UndoLog& undo);
    void Leave(std::int64_t account, UndoLog& undo);
    int Count(const std::string& channel, Ticks now);

private:
    struct Member {
        std::string channel;
        Ticks last_seen = 0;
        // Where it last asked from, and when it joined.
        std::string network;
        Ticks joined = 0;
    };

    void KeepForUndo(std::int64_t account, UndoLog& undo);
    // Leaves a seat of the network that holds the most, the one taken first, when that network holds at
    // least two more than `newcomer`'s. False when there is none to leave.
    bool MakeRoom(const std::string& channel, const std::string& newcomer, UndoLog& undo);

    std::unordered_map<std::int64_t, Member> members_;
};

}  // namespace ember::backend
