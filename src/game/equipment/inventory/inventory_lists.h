// What each tab of the inventory lists, read from the player's amounts without adding to them.
#pragma once

#include <vector>

#include "game/data/ids/item_id.h"

namespace ember {

// Every held item in ascending order, but the passes that are bought once and only switch something on.
std::vector<ItemID> HeldItems();
std::vector<ItemID> HeldBoxes();
// The limit-break materials that the alloy takes.
std::vector<ItemID> HeldMaterials();
// All boxes held, whole ones only.
int BoxTotal();
// The whole amount held, without making an entry for what is not held.
double HeldAmount(ItemID id);

}  // namespace ember
