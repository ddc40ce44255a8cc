/*
 * Describes the chart rows behind agit runs, each with a Columns function that pairs column names
 * with fields. A stage row nests three monsters: it hands a group of four names to each, and
 * AgitMonster takes them by position, so one type serves three differently named sets of columns.
 */
#pragma once

#include "game/data/columns.h"

namespace ember {

// The length and the entry price of a brother-agit run.
struct AgitSettingDesign {
    int id = 0;
    int time = 0;
    int ticket_id = 0;
    int ticket_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("dungeon_id", row.id);
        column("battle_time", row.time);
        column("link_goods_id", row.ticket_id);
        column("count", row.ticket_count);
    }
};

// One of the three monsters of an agit level.
struct AgitMonster {
    double hp = 0;
    double attack = 0;
    float attack_speed = 0;
    double reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        // The order of these calls must match the order of the names in each ColumnGroup below.
        column(NextInGroup{}, row.hp);
        column(NextInGroup{}, row.attack);
        column(NextInGroup{}, row.attack_speed);
        column(NextInGroup{}, row.reward_count);
    }
};

// One agit level.
struct AgitStageDesign {
    int id = 0;
    int knockback_time = 0;
    int knockback_prob = 0;
    int reward_id = 0;
    AgitMonster monster_01;
    AgitMonster monster_02;
    AgitMonster monster_03;

    static void Columns(auto& row, auto&& column) {
        column("dungeon_id", row.id);
        column("sp_knockback_term", row.knockback_time);
        column("sp_knockback_prob", row.knockback_prob);
        column("reward_value", row.reward_id);
        // The first monster's stat columns have no number in their names, but its count column
        // does.
        column(ColumnGroup{"sp_hp", "sp_atk", "sp_atk_spd", "sp01_count"}, row.monster_01);
        column(ColumnGroup{"sp02_hp", "sp02_atk", "sp02_atk_spd", "sp02_count"}, row.monster_02);
        column(ColumnGroup{"sp03_hp", "sp03_atk", "sp03_atk_spd", "sp03_count"}, row.monster_03);
    }
};

}  // namespace ember
