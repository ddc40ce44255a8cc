// Buying, levelling and wearing the hero's costumes. A purchase or a level is saved with its price, or not
// made at all; the worn costume is saved on its own.
#pragma once

#include <vector>

#include "game/data/ids/costume_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// The free costumes, then the owned ones from the shop, in the order that the grid shows them.
std::vector<CostumeID> CostumeGrid();
// "owned/all", where all counts the shop's costumes too.
int OwnedCostumeCount();

// What a costume not owned costs. A shortage of gems offers an advertisement or the shop.
Price CostumePurchasePrice(CostumeID id);
// The next level's price in cores, or the one super core.
Price CostumeLevelPrice(CostumeID id, ItemID material);
// The price as the grid writes it: whole digits, without grouping or units.
std::string CostumePriceText(double amount);

// False, with nothing changed, when the costume is owned already, comes from the shop, or its price is short.
bool BuyCostume(CostumeID id);
// `material` is ItemID::core or ItemID::super_core. False, with nothing changed, when the costume is not
// owned, at its last level, or the material is short.
bool LevelUpCostume(CostumeID id, ItemID material);
// Only while a level is being played, and only an owned costume that is not worn already. The running fight
// takes the new look at once.
bool WearCostume(CostumeID id);

}  // namespace ember
