#pragma once

#include "game/data/columns.h"
#include "game/data/ids/item_id.h"
#include "game/data/ids/reward_kind.h"

namespace ember {

// What one kill pays before abilities scale it.
struct RewardDesign {
    int id = 0;
    int exp = 0;
    double game_money = 0;
    int cash = 0;
    double item_upgrade = 0;
    double special_01 = 0;
    double special_02 = 0;

    // The goods with an amount above 0, gold first. Experience is not among them.
    Pairs<ItemID, double> GetReward() const;

    static void Columns(auto& row, auto&& column) {
        column("reward_id", row.id);
        column("EXP", row.exp);
        column("COIN", row.game_money);
        column("CASH", row.cash);
        column("item_upgrade", row.item_upgrade);
        column("special_coin01", row.special_01);
        column("special_coin02", row.special_02);
    }
};

// One extra drop that a kill can give. The modes also use it as a plain record of a drop.
struct StageProbabilityDesign {
    int id = 0;
    RewardKind reward_kind{};
    int link_goods_id = 0;
    int count = 0;
    int percent = 0;  // out of 100000

    static void Columns(auto& row, auto&& column) {
        column("prob_id", row.id);
        column("reward_kind", row.reward_kind);
        column("link_kind_value", row.link_goods_id);
        column("count", row.count);
        column("percent", row.percent);
    }
};

// How often the flying saucer comes, and how long it stays.
struct SpecialRewardDesign {
    int id = 0;
    int probability_create_time = 0;  // seconds between attempts
    int probability_create = 0;       // ten-thousandths
    int duration_time = 0;

    static void Columns(auto& row, auto&& column) {
        column("sp_reward_id", row.id);
        column("prob_create_time", row.probability_create_time);
        column("prob_create", row.probability_create);
        column("duration_time", row.duration_time);
    }
};

// The bundle (a PackageItemDesign of the same id) that a range of ranks wins.
struct RankingRewardDesign {
    int id = 0;
    int min = 0;
    int max = 0;

    static void Columns(auto& row, auto&& column) {
        column("link_goods_id", row.id);
        column("Rank_min", row.min);
        column("Rank_max", row.max);
    }
};

}  // namespace ember
