// The alloy mixes limit-break materials: each try takes the row's pieces of a material and the row's price in
// whetstones, and makes one piece of the next material with the row's chance, or gives one piece back.
#pragma once

#include <optional>

#include "game/data/ids/item_id.h"
#include "game/data/rows/goods_rows.h"

namespace ember {

struct AlloyResult {
    int made = 0;
    int returned = 0;
};

// The row of a material that can be mixed, or none.
const MaxupItemDesign* AlloyRow(ItemID material);
// As many tries as the held pieces pay for; 0 when a try needs no pieces.
int MostTries(const MaxupItemDesign& row, double held);
// Whetstones for that many tries.
double AlloyPrice(const MaxupItemDesign& row, int tries);

// Pays for the tries and grants what they make, saved together. None, with nothing changed, when the
// material cannot be mixed, or the pieces (said by a toast at `toast_y`) or the whetstones (the not-enough
// pop-up) are short.
std::optional<AlloyResult> Mix(ItemID material, int tries, double toast_y);

}  // namespace ember
