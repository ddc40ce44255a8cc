#pragma once

namespace ember {

// One tier grade and what it takes to rise into it.
struct TierupDesign {
    int id = 0;
    int link_param = 0;
    int condition_stage = 0;
    int condition_level = 0;    // sum of all tier ability levels
    int max_ability_level = 0;  // the cap while the player holds the grade below
    int goods_count = 0;        // price in medals

    static void Columns(auto& row, auto&& column) {
        column("tier_id", row.id);
        column("link_param", row.link_param);
        column("condition_stage", row.condition_stage);
        column("condition_level", row.condition_level);
        column("stat_max_level", row.max_ability_level);
        column("goods_count", row.goods_count);
    }
};

// One tier ability.
struct TierupAbilityDesign {
    int id = 0;
    int max_level = 0;
    int link_param = 0;
    double max_goods_count = 0;
    int link_goods_ct = 0;

    static void Columns(auto& row, auto&& column) {
        column("stat_id", row.id);
        column("MAX_level", row.max_level);
        column("link_param", row.link_param);
        column("lvup_goods_max", row.max_goods_count);
        column("link_goods_ct", row.link_goods_ct);
    }
};

// One contest, whose slots hold rolled abilities.
struct ContestDesign {
    int id = 0;
    int condition_tier = 0;
    int goods_count = 0;  // price in medals

    static void Columns(auto& row, auto&& column) {
        column("tier_game_id", row.id);
        column("unlock_tier", row.condition_tier);
        column("goods_count", row.goods_count);
    }
};

// One ability that a contest can roll.
struct ContestAbilityDesign {
    int id = 0;
    int link_param = 0;
    int probability = 0;
    int grade = 0;

    static void Columns(auto& row, auto&& column) {
        column("game_stat_id", row.id);
        column("link_param", row.link_param);
        column("stat_prob", row.probability);
        column("stat_grade", row.grade);
    }
};

}  // namespace ember
