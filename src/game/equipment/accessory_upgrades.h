// A ring's or pendant's upgrade: each try costs the row's material and one spare copy, and only a success
// raises the level. One tap is one try.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

class AccessoryItem;
struct AccessoryUpgradeDesign;

// The chance and the price of the next try. Null, and logged, when the table lacks the row of the level.
const AccessoryUpgradeDesign* UpgradeRow(const AccessoryItem& accessory);
// Owned, with a spare copy, below the last level, and with its row: the material is checked on the tap.
bool CanUpgrade(const AccessoryItem& accessory);
Price UpgradePrice(const AccessoryUpgradeDesign& row);

enum class UpgradeTry { refused, succeeded, failed };
// A refused try has changed nothing, and has explained a shortage of material. A failed one has taken the
// price as a success does.
UpgradeTry TryUpgrade(AccessoryItem& accessory);

}  // namespace ember
