// What it takes to put a stored row over the live player. Loading sets records and amounts that are saved
// already, so it may make, drop and clear them, and forget what setting them queued, without queuing
// anything. Everything else changes the player through functions that queue, so a `Reading` comes only from
// a row that the gateway has read (stored_row.h).
#pragma once

namespace ember {

class Reading {
private:
    Reading() = default;
    friend class StoredRow;
};

}  // namespace ember
