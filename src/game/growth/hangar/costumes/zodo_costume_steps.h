// Buying, levelling and wearing the mech's costumes. All three need the whole mech. A purchase or a level is
// saved together with its price, or not made at all.
#pragma once

#include "game/data/ids/zodo_costume_id.h"
#include "game/items/economy/spending.h"

namespace ember {

// Whether the mech is whole, so that its costumes can be bought, levelled and worn.
bool ZodoCostumesUsable();

// In the item and amount of the costume's row; a shortage of gems offers an advertisement or the shop.
Price ZodoCostumePurchasePrice(ZodoCostumeID id);
// The next level's, in cogs; a shortage leads to the defence.
Price ZodoCostumeLevelPrice(ZodoCostumeID id);

bool CanBuyZodoCostume(ZodoCostumeID id);
bool CanLevelUpZodoCostume(ZodoCostumeID id);
bool CanWearZodoCostume(ZodoCostumeID id);

// Each is false, with nothing changed, when its button would not be offered or the price is short; a short
// price is answered as the price says.
bool BuyZodoCostume(ZodoCostumeID id);
bool LevelUpZodoCostume(ZodoCostumeID id);
// Also false while the fight is swapping the mech. A mech that is fighting takes the new look at once.
bool WearZodoCostume(ZodoCostumeID id);

}  // namespace ember
