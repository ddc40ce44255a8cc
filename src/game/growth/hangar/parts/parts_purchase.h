// Buying the mech's parts. Each is bought once, in any order, and saved with its price.
#pragma once

#include <optional>

#include "game/data/ids/parts_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// Nothing when the part has no row.
std::optional<Price> PartPrice(PartsID id);

// False, with nothing changed, when the part is owned already, has no row, or its price is short. The part
// joins the fight at once; the fourth starts the mech's cycle on the main screen.
bool BuyPart(PartsID id);

}  // namespace ember
