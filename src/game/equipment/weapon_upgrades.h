// The two paid steps of a weapon: a level, and the limit-break that lifts its level cap.
#pragma once

#include <array>

#include "game/items/economy/spending.h"

namespace ember {

class WeaponItem;

// In the order in which they are checked, and answered by that order: a level's first price by the way to
// whetstones, a limit-break's first by the shop's offer, and the second of either by the conversion tab. A
// level's second price may be 0.
using WeaponPrices = std::array<Price, 2>;
WeaponPrices LevelupPrices(const WeaponItem& weapon);
WeaponPrices MaxupPrices(const WeaponItem& weapon);

// Whether the step is on offer, however much the player holds. It is not when a table lacks its price.
bool CanLevelUp(const WeaponItem& weapon);
bool CanMaxUp(const WeaponItem& weapon);

// When these give false nothing has changed, and a shortage has been explained.
bool LevelUp(WeaponItem& weapon);
bool MaxUp(WeaponItem& weapon);

}  // namespace ember
