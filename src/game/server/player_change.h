#pragma once

#include "rules/player_table.h"

namespace ember {

// What the live player announces when one of its records changes: the table the record is kept in and the
// record's id there (an `ItemID` for an amount, a `BuffID` for a buff, a part's or a skill's id in the mech's
// table). The table's own columns have the id 0. For an amount, `change` is by how much it moved; for the
// profile, how much experience was gained.
struct PlayerChange {
    PlayerTable table;
    int id = 0;
    double change = 0;

    template <typename Id>
    bool Is(PlayerTable of, Id record) const {
        return table == of && id == static_cast<int>(record);
    }
};

}  // namespace ember
