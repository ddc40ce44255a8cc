#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/future.h"
#include "game/data/ids/item_id.h"
#include "game/data/ids/reward_type.h"
#include "game/server/save.h"

namespace ember {

// One line of a reward: so many of an item, a weapon, an accessory or a costume.
struct RewardItem {
    // For an id that may be goods, a weapon or an accessory, as the service's draws give them.
    static RewardItem Of(int id, double count);
    static RewardItem Goods(ItemID id, double count) { return {static_cast<int>(id), count}; }

    // A row of the goods table is goods even when the line calls it equipment.
    bool IsGoods() const;
    // Whether it names something known that a change can credit.
    bool CanBeGranted() const;
    // The table that keeps it; none for what cannot be granted.
    std::optional<PlayerTable> Table() const;
    // How it is shown. A line that names nothing known has no icon, no name and grade 0.
    std::string IconName() const;
    std::string Name() const;
    std::string CountText() const;
    int Grade() const;

    int id = 0;
    double count = 0;
    RewardType type = RewardType::goods;
};

using Rewards = std::vector<RewardItem>;

// Adds `line` to an earlier one of the same thing, or else to the end.
void AddReward(Rewards& rewards, const RewardItem& line);

// A Change that grants the lines and saves them with `records`, the rows that say why: a claimed quest, a
// removed mail.
Future<bool> GrantAndSave(const Rewards& rewards, std::vector<RowUpdate> records = {},
                          const platform::Redemptions& paid = {});

}  // namespace ember
