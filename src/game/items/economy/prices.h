// Prices of the growth and equipment steps. The tables choose the materials, so a shortage is answered by
// what is short and not by the step that asked for it.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

// A price whose shortage leads to where the material is earned, when there is such a place.
Price PriceIn(ItemID item, double amount);
// The same, answered as a shortage of `answered_as` would be, for a step whose materials are answered by
// their place in its price and not by what they are.
Price PriceIn(ItemID item, double amount, ItemID answered_as);

}  // namespace ember
