/*
 * Turns the fixed amount fields of a kill's reward into a list of items and amounts.
 */
#include "game/data/rows/reward_rows.h"

namespace ember {

Pairs<ItemID, double> RewardDesign::GetReward() const {
    Pairs<ItemID, double> goods = {{ItemID::game_money, game_money},
                                   {ItemID::cash, cash},
                                   {ItemID::weapon_upgrade, item_upgrade},
                                   {ItemID::special_dungeon_01, special_01},
                                   {ItemID::special_dungeon_02, special_02}};
    // Drops zero and negative amounts and keeps the order: 50 gold, 0 cash and 2 weapon_upgrade
    // leave gold, then weapon_upgrade.
    std::erase_if(goods, [](const auto& entry) { return entry.second <= 0; });
    return goods;
}

}  // namespace ember
