// How a feature saves. Change the live state, then name the tables that must arrive together:
//
//     Save({PlayerTable::user_inventory, {PlayerTable::user_chapter, {{"cr_2", true}}}});
//
// A table on its own stands for CurrentUser's pending change set. From then on the gateway owns the changes
// and sends them until the service confirms them, so a feature never handles a failed save. The result, which
// need not be awaited, says whether the first attempt was confirmed.
#pragma once

#include <vector>

#include "engine/routine/future.h"
#include "game/server/row_update.h"
#include "platform/service/calls.h"

namespace ember {

// `paid` names the receipts, mail and coupon grants that these changes pay out.
Future<bool> Save(std::vector<RowUpdate> updates, const platform::Redemptions& paid = {});
Future<bool> Save(std::initializer_list<RowUpdate> updates);
Future<bool> Save(PlayerTable table);
Future<bool> Save(PlayerTable table, TableParam param);

// Whether the gateway could save each of the tables now: there is one, and it has read them.
bool CanSave(const std::vector<RowUpdate>& tables);

}  // namespace ember
