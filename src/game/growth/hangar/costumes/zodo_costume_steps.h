// Buying, levelling and wearing the mech's costumes. All three need the whole mech. A purchase or a level is
// saved together with its price, or not made at all.
#pragma once

#include "game/data/ids/zodo_costume_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// Whether the mech is whole, so that its costumes can be bought, levelled and worn.
bool ZodOCostumesUsable();

// In the item and amount of the costume's row; a shortage of gems offers an advertisement or the shop.
Price ZodOCostumePurchasePrice(ZodOCostumeID id);
// The next level's, in cogs; a shortage leads to the defence.
Price ZodOCostumeLevelPrice(ZodOCostumeID id);

bool CanBuyZodOCostume(ZodOCostumeID id);
bool CanLevelUpZodOCostume(ZodOCostumeID id);
bool CanWearZodOCostume(ZodOCostumeID id);

// Each is false, with nothing changed, when its button would not be offered or the price is short; a short
// price is answered as the price says.
bool BuyZodOCostume(ZodOCostumeID id);
bool LevelUpZodOCostume(ZodOCostumeID id);
// Also false while the fight is swapping the mech. A mech that is fighting takes the new look at once.
bool WearZodOCostume(ZodOCostumeID id);

}  // namespace ember
