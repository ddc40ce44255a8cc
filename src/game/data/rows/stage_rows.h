#pragma once

#include <string>
#include <vector>

#include "game/data/ids/item_id.h"

namespace ember {

// The stages of one chapter.
struct StageSettingDesign {
    int id = 0;
    int chapter_id = 0;
    int stage_count = 0;
    int normal_count = 0;  // rounds before the boss
    std::vector<int> normal_group;
    double normal_min_hp = 0;
    double normal_max_hp = 0;
    int normal_reward_id = 0;
    double normal_reward_core_min = 0;
    double normal_reward_core_max = 0;
    int bonus_probability = 0;  // of a mimic round, in ten-thousandths
    int bonus_group_id = 0;
    float bonus_hp_multiple = 0;
    float bonus_reward_multiple = 0;
    std::vector<int> boss_group;
    float boss_hp_multiple = 0;
    float boss_limit_time = 0;
    float boss_scale = 0;
    int boss_knockback_prob = 0;
    float boss_knockback_time = 0;
    float boss_reward_multiple = 0;
    int stage_bg_id = 0;

    // The row of the chapter being played; null until a play state selects one. Read it through
    // SelectedStage().
    static inline const StageSettingDesign* selected = nullptr;

    static void Columns(auto& row, auto&& column) {
        column("stage_id", row.id);
        column("link_chapter_id", row.chapter_id);
        column("stage_count", row.stage_count);
        column("NR_count", row.normal_count);
        column("NR_monster_group", row.normal_group);
        column("NR_HP_min", row.normal_min_hp);
        column("NR_HP_max", row.normal_max_hp);
        column("NR_reward_coin", row.normal_reward_id);
        column("NR_reward_core_min", row.normal_reward_core_min);
        column("NR_reward_core_max", row.normal_reward_core_max);
        column("BR_prob", row.bonus_probability);
        column("BR_monster_group", row.bonus_group_id);
        column("BR_HP_multiple", row.bonus_hp_multiple);
        column("BR_reward_multiple", row.bonus_reward_multiple);
        column("BOSS_monster_group", row.boss_group);
        column("BOSS_HP_multiple", row.boss_hp_multiple);
        column("BOSS_limt_time", row.boss_limit_time);
        column("BOSS_scale", row.boss_scale);
        column("BOSS_knockback_prob", row.boss_knockback_prob);
        column("BOSS_knockback_term", row.boss_knockback_time);
        column("BOSS_reward_multiple", row.boss_reward_multiple);
        column("link_bg", row.stage_bg_id);
    }
};

// One chapter and its clear reward.
struct StageChapterDesign {
    int id = 0;
    int world_id = 0;
    int order = 0;
    ItemID reward_id{};
    int reward_count = 0;
    std::string language_id;

    static void Columns(auto& row, auto&& column) {
        column("chapter_id", row.id);
        column("link_world_id", row.world_id);
        column("order", row.order);
        column("link_goods_id", row.reward_id);
        column("count", row.reward_count);
        column("link_language", row.language_id);
    }
};

// One world.
struct StageWorldDesign {
    int id = 0;
    std::string language_id;

    static void Columns(auto& row, auto&& column) {
        column("world_id", row.id);
        column("link_language", row.language_id);
    }
};

// The sprites of the field's two layers, by day and by night.
struct StageBgDesign {
    int id = 0;
    std::string day_floor_name;
    std::string day_sky_name;
    std::string night_floor_name;
    std::string night_sky_name;

    static void Columns(auto& row, auto&& column) {
        column("bg_id", row.id);
        column("BG_STAGE01", row.day_floor_name);
        column("BG_STAGE02", row.day_sky_name);
        column("BG_STAGE03", row.night_floor_name);
        column("BG_STAGE04", row.night_sky_name);
    }
};

// The monsters of one round from left to right. An empty name leaves its place empty.
struct StageMonsterDesign {
    int id = 0;
    std::vector<std::string> monsters;

    static void Columns(auto& row, auto&& column) {
        column("monster_id", row.id);
        column("monster_list", row.monsters);
    }
};

}  // namespace ember
