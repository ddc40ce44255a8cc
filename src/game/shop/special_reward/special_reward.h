#pragma once

#include "game/data/ids/item_id.h"
#include "game/items/economy/reward_item.h"

namespace ember {

class Row;

// What one flying saucer pays.
struct SpecialReward {
    // How it was claimed, for analytics.
    enum class AdFlag { plain = 1, watched = 2, ads_removed = 3, automatic = 4 };

    // Works out the amount of a drawn row and rolls the jackpot. Throws BadColumn for a malformed row.
    static SpecialReward Roll(const Row& drawn);

    RewardItem Line(int times = 1) const { return RewardItem::Goods(item_id, reward_count * times); }
    void LogClaim(AdFlag flag) const;

    int sp_reward_id = 0;
    ItemID item_id = ItemID::game_money;
    double reward_count = 0;
    // Whether an advertisement can double it.
    bool offers_ads = false;
};

}  // namespace ember
