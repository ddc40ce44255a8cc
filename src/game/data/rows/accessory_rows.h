#pragma once

#include "game/data/ids/accessory_type.h"

namespace ember {

// One ring or pendant.
struct AccessoryDesign {
    int id = 0;
    AccessoryType type{};
    int grade = 0;
    int mix_count = 0;
    int link_param = 0;
    int synthesis_reward_id = 0;  // the accessory that merging gives, if above 0

    static void Columns(auto& row, auto&& column) {
        column("acc_id", row.id);
        column("acc_type", row.type);
        column("acc_grade", row.grade);
        column("mix_count", row.mix_count);
        column("link_param", row.link_param);
        column("mix_reward_goods", row.synthesis_reward_id);
    }
};

// The attempt that raises an accessory of one grade from one level.
struct AccessoryUpgradeDesign {
    int id = 0;
    int grade = 0;
    int level = 0;
    int probability = 0;  // ten-thousandths
    int item_id = 0;
    int item_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("up_id", row.id);
        column("acc_grade", row.grade);
        column("acc_level", row.level);
        column("upgrade_prob", row.probability);
        column("link_goods_id", row.item_id);
        column("count", row.item_count);
    }
};

}  // namespace ember
