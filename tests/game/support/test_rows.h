// Rows that a test makes itself, handed to the readers as the gateway hands over those that the service
// holds.
#pragma once

#include <utility>

#include "game/server/stored_row.h"

namespace ember {

struct TestRows {
    static StoredRow Stored(Row row) { return StoredRow(std::move(row)); }
    // For a test that puts records in place, or forgets what it has queued, as loading does.
    static Reading Loading() { return Stored(Row()).reading(); }
};

}  // namespace ember
