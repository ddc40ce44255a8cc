/*
 * Describes the seasons, tiers and tier rewards of player-versus-player play. A tier's rewards are
 * six nested records of one shared type; the outer row supplies the column names for each, and the
 * record's own Columns takes them in turn. This lets one record type serve six differently named
 * sets of columns.
 */
#pragma once

#include <string>

#include "game/data/columns.h"
#include "game/data/ids/reward_kind.h"

namespace ember {

// One player-versus-player season.
struct PvPSettingDesign {
    int id = 0;
    int year = 0;
    int month = 0;
    std::string season_name_key;

    static void Columns(auto& row, auto&& column) {
        column("season_id", row.id);
        column("set_year", row.year);
        column("set_month", row.month);
        column("link_language_name", row.season_name_key);
    }
};

// One player-versus-player tier.
struct PvPTierDesign {
    int id = 0;
    int min_point = 0;
    int max_point = 0;
    int min_rank = 0;
    int max_rank = 0;
    int win_point = 0;
    int lose_point = 0;

    static void Columns(auto& row, auto&& column) {
        column("tier_id", row.id);
        column("tier_up_point", row.min_point);
        column("tier_down_point", row.max_point);
        // The names cross here: tier_rank_max fills min_rank and tier_rank_min fills max_rank.
        // This fits ranks where 1 is the best, so the highest rank is the smallest number.
        column("tier_rank_max", row.min_rank);
        column("tier_rank_min", row.max_rank);
        column("win_K_value", row.win_point);
        column("lose_K_value", row.lose_point);
    }
};

// One of a tier's six rewards.
struct PvPReward {
    RewardKind type{};
    int id = 0;
    double count = 0;

    static void Columns(auto& row, auto&& column) {
        // These calls carry no names of their own and depend on the enclosing ColumnGroup. Their
        // order must match the group's: type, then value, then count.
        column(NextInGroup{}, row.type);
        column(NextInGroup{}, row.id);
        column(NextInGroup{}, row.count);
    }
};

// The rewards of one player-versus-player tier.
struct PvPRewardDesign {
    int id = 0;
    int grade = 0;
    PvPReward win_reward;
    PvPReward defence_reward;
    PvPReward tier_reward;
    PvPReward daily_reward;
    PvPReward weekly_reward;
    PvPReward monthly_reward;

    static void Columns(auto& row, auto&& column) {
        column("reward_id", row.id);
        column("tier_grade", row.grade);
        // For this group the first name goes to type, the second to id and the third to count, so
        // win_count ends up in win_reward.count.
        column(ColumnGroup{"win_reward_type", "win_reward_value", "win_count"}, row.win_reward);
        column(ColumnGroup{"defwin_reward_type", "defwin_reward_value", "defwin_count"}, row.defence_reward);
        column(ColumnGroup{"tier_reward_type", "tier_reward_value", "tier_count"}, row.tier_reward);
        column(ColumnGroup{"daily_reward_type", "daily_reward_value", "daily_count"}, row.daily_reward);
        column(ColumnGroup{"weekly_reward_type", "weekly_reward_value", "weekly_count"}, row.weekly_reward);
        column(ColumnGroup{"mothly_reward_type", "mothly_reward_value", "mothly_count"}, row.monthly_reward);
    }
};

}  // namespace ember
