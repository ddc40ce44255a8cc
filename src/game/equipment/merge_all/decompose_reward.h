#pragma once

#include "game/equipment/merge_all/merge_all.h"
#include "game/items/economy/reward_page.h"

namespace ember {

// Shows on the reward page what merge-all has made. Everything is granted and saved before the page opens,
// so it only shows.
class DecomposeRewardController final : public RewardController {
public:
    static Ref<RewardPage> Show(const std::vector<MergeResult>& results);

    Routine Setup() override;

    // A copy of the last merge's results, which the next one replaces.
    Rewards rewards;
};

}  // namespace ember
