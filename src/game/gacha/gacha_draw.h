// The two steps of a summon that need no screen: the draw on the service, and the exchange of price for
// prizes.
#pragma once

#include <optional>
#include <vector>

#include "engine/routine/routine.h"
#include "game/gacha/gacha_request.h"
#include "game/items/economy/reward_item.h"

namespace ember {

struct GachaPrize {
    RewardItem line;
    // A weapon or an accessory of which the player had no copy.
    bool is_new = false;
    bool rare = false;
};

// What was drawn, with repeats summed, in the order of first appearance. It changes nothing, here or on the
// service. None when the answer is refused, lost, empty or unreadable.
Task<std::optional<Rewards>> DrawOnServer(GachaRequest request);

// Grants the result, takes the price and advances the track, all in one step and one transaction: no save,
// whoever makes it, can hold one without the others. Counters and abilities are left for the end of the show.
// None, with nothing changed, when the price can no longer be paid.
std::optional<std::vector<GachaPrize>> SettleDraw(const GachaRequest& request, const Rewards& result);

}  // namespace ember
