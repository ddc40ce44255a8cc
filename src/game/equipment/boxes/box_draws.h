// The two steps of opening boxes of one kind that need no screen: reading what the service drew, and the
// exchange of the boxes for their contents.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "game/items/economy/reward_item.h"
#include "game/server/row.h"

namespace ember {

// What one kind's opening drew, with repeats summed in the order of first appearance. None when a row's id
// or count does not read, a count is negative or not finite, or an id is no goods, accessory or weapon.
std::optional<Rewards> ReadBoxDraws(const std::vector<Row>& rows);

// Every line of the box drawn `count` times, one card after the other. None as soon as a card fails, or gives
// no answer within `answer_seconds`; an answer that comes later is ignored.
Task<std::optional<Rewards>> DrawBoxes(std::vector<int> lines, int count, double answer_seconds);

// The cards that a box's row names, in their order.
std::vector<int> BoxLines(ItemID box);

// Takes `count` boxes and grants `draws`, saved in one transaction, then counts the quests and reports it.
// False, with nothing changed, when fewer boxes are held.
bool SettleBoxes(ItemID box, int count, const Rewards& draws);

}  // namespace ember
