// A row of one of the player's tables as the service holds it. Only the gateway reads one, and only its
// reader may put what it holds over the live player unqueued (reading.h).
#pragma once

#include <utility>

#include "game/server/reading.h"
#include "game/server/row.h"

namespace ember {

class StoredRow : public Row {
public:
    Reading reading() const { return {}; }

private:
    explicit StoredRow(Row row) : Row(std::move(row)) {}

    friend class BackEndAssistant;
    // The tests' own stored rows, which they hand to the readers as the gateway would.
    friend struct TestRows;
};

}  // namespace ember
