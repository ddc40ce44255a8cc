// How a held item is drawn wherever the equipment's pages list it: its icon, its grade frame and its name.
#pragma once

#include <string>

#include "engine/canvas/widgets.h"
#include "game/data/ids/item_id.h"

namespace ember {

// The goods row's grade, and 1 for an item without a row.
int GoodsGrade(ItemID id);
// Named after the item's member, or its number when it has none.
std::string GoodsIconName(ItemID id);
std::string GoodsName(ItemID id);
std::string GoodsDescription(ItemID id);

// Draws `id` on a grade frame, its icon and the number on its grade badge.
void ShowGoods(ItemID id, Image& frame, Image& icon, Text& grade);

}  // namespace ember
