// Spare copies of a weapon become goods: each batch of `mix_count` spare copies gives the row's goods, for
// whetstones. The held copy is never converted.
#pragma once

#include "game/items/economy/spending.h"

namespace ember {

class WeaponItem;

struct Conversion {
    ItemID goods{};
    // For the batches asked for.
    double amount = 0;
    Price price;
};

// How many batches the spare copies allow now; 0 for a row without a batch size.
int ConversionsAvailable(const WeaponItem& weapon);
Conversion ConversionOf(const WeaponItem& weapon, int batches);

// Converts `batches` batches, or as many as the spare copies allow if that is fewer. When it gives false
// nothing has changed, and the shortage of whetstones or of copies has been explained.
bool ConvertCopies(WeaponItem& weapon, int batches);

}  // namespace ember
