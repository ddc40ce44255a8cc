// Which of the player's tables a change touched. It is noted before the change and asked after it, so that a
// save carries exactly what the change did.
#pragma once

#include <utility>
#include <vector>

#include "game/server/row_update.h"

namespace ember {

class TouchedTables {
public:
    // Notes the columns that wait to be saved now.
    TouchedTables();

    // `named`, then each other table whose waiting columns the change has altered.
    std::vector<RowUpdate> After(std::vector<RowUpdate> named) const;

private:
    std::vector<std::pair<PlayerTable, TableParam>> before_;
};

// Whether the gateway could save each of the tables now: it has read them.
bool CanSave(const std::vector<RowUpdate>& tables);

}  // namespace ember
