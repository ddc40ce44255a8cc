/*
 * Works out how a level reward stands and pays it, with the item's reward count as the record of
 * what has been taken.
 */
#include "game/gacha/levels/level_rewards.h"

#include <utility>

#include "game/items/economy/display_reward_page.h"
#include "game/items/economy/economy_log.h"

namespace ember {

// Rewards go in level order, so a count of 3 means that levels 1 to 3 are claimed. Level 4 is then
// claimable if next_reward() returns it, and locked otherwise.
LevelRewardState StateOf(const GachaItem& item, const GachaSettingDesign& row) {
    if (item.reward_count() >= row.level) return LevelRewardState::claimed;
    const GachaSettingDesign* next = item.next_reward();
    return next && next->level == row.level ? LevelRewardState::claimable : LevelRewardState::locked;
}

bool ClaimLevelReward(const GachaTrack& track, int level) {
    GachaItem& item = track.item();
    const GachaSettingDesign* row = item.next_reward();
    if (!row || row->level != level) return false;

    // The raised count goes into the same claim as the goods; if that fails, the function returns
    // before the log entry.
    if (!ClaimRewards({.apply = [&item, level] { item.set_reward_count(level); },
                       .goods = {RewardItem::Goods(row->reward_id, row->reward_count)},
                       .records = {PlayerTable::user_gacha}}))
        return false;
    if (track.logs_level_rewards) {
        LogWithLevels("log_gacha_bonus", {{"goods_lv", level}, {"box_id", static_cast<int>(row->reward_id)}});
    }
    return true;
}

}  // namespace ember
