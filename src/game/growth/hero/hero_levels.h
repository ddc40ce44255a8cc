// Buying hero levels with gold, so many at a time.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

Price HeroLevelsPrice(int levels);
bool HeroLevelsFitCap(int levels);
bool CanBuyHeroLevels(int levels);

// False, with nothing changed, when they cannot be bought.
bool BuyHeroLevels(int levels);

}  // namespace ember
