/*
 * Describes the rows behind three dungeon modes: the brother dungeon with its enemies, the damage
 * dungeon with its milestones, and the huge-boss raid. Every type lists its columns through a
 * static Columns, which passes a visitor the table's name for a value and a reference to the
 * field. Many of these names differ from the field names, so the pairing in Columns is what ties
 * the data to the code.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/ids/item_id.h"

namespace ember {

// The settings of the brother dungeon.
struct BrotherDungeonDesign {
    int id = 0;
    int battle_time = 0;
    ItemID ticket_id{};
    int ticket_count = 0;
    // Out of 10000, so 250 stands for a chance of 2.5 percent.
    int brother_prob = 0;  // ten-thousandths
    float multiple_brother_hp = 0;
    float multiple_brother_attack = 0;
    float multiple_brother_attack_speed = 0;
    std::vector<std::string> brother_name;

    static void Columns(auto& row, auto&& column) {
        column("dungeon_id", row.id);
        column("battle_time", row.battle_time);
        column("link_goods_id", row.ticket_id);
        column("count", row.ticket_count);
        column("sp_boss_prob", row.brother_prob);
        column("sp_hp", row.multiple_brother_hp);
        column("sp_atk", row.multiple_brother_attack);
        column("sp_atk_spd", row.multiple_brother_attack_speed);
        // A single column supplies the whole list of names, so the visitor must also accept a
        // vector of strings.
        column("sp_boss_filename", row.brother_name);
    }
};

// One enemy of the brother dungeon. The mode takes these rows by position, not by id.
struct BrotherDungeonMonstersDesign {
    // Because the mode goes by position, inserting or moving a row changes which enemy the later
    // positions give, even when the ids stay the same.
    int id = 0;
    double monster_hp = 0;
    double monster_attack = 0;
    double monster_attack_speed = 0;
    float knockback_interval = 0;
    int knockback_prob = 0;
    // This reward has no id column because its item is fixed; the second reward names its item in
    // reward_id_02.
    int reward_count_01 = 0;  // weapon_upgrade per kill
    ItemID reward_id_02{};    // paid for a brother only
    int reward_count_02 = 0;
    std::vector<std::string> boss_name;

    static void Columns(auto& row, auto&& column) {
        column("battle_id", row.id);
        column("hp_def", row.monster_hp);
        column("atk_def", row.monster_attack);
        column("atk_spd_def", row.monster_attack_speed);
        column("BOSS_knockback_term", row.knockback_interval);
        column("BOSS_knockback_prob", row.knockback_prob);
        column("reward01_count", row.reward_count_01);
        column("reward02_id", row.reward_id_02);
        column("reward02_count", row.reward_count_02);
        column("boss_filename", row.boss_name);
    }
};

// The length of a damage-dungeon run.
struct DamageDungeonDesign {
    int id = 0;
    int time = 0;

    static void Columns(auto& row, auto&& column) {
        column("dungeon_id", row.id);
        column("battle_time", row.time);
    }
};

// One damage milestone and its reward.
struct DamageDungeonRewardDesign {
    int id = 0;
    double damage = 0;
    // A plain int here, unlike the ItemID rewards of the raid, so code that needs an ItemID has to
    // convert it.
    int reward_id = 0;
    double reward_count = 0;

    static void Columns(auto& row, auto&& column) {
        column("reward_id", row.id);
        column("Damage", row.damage);
        column("reward_value", row.reward_id);
        column("count", row.reward_count);
    }
};

// One level of the huge-boss raid.
struct HugeBossDesign {
    int id = 0;
    int battle_time = 0;
    ItemID ticket_id{};
    int ticket_count = 0;
    double hp = 0;
    double attack = 0;
    float attack_speed = 0;
    float attack_term = 0;
    ItemID reward_id_01{};  // paid per percent of HP dealt
    // The amount for one percent, not for the whole boss: with 20 here, dealing 50 percent of the
    // HP comes to 1000.
    double reward_count_01 = 0;
    ItemID reward_id_02{};  // paid for the kill
    // A flat amount for the kill, separate from the share paid by percent.
    double reward_count_02 = 0;

    static void Columns(auto& row, auto&& column) {
        column("special02_stage_id", row.id);
        column("battle_time", row.battle_time);
        column("link_goods_id", row.ticket_id);
        column("count", row.ticket_count);
        column("MON_HP", row.hp);
        column("MON_ATK", row.attack);
        column("MON_ATK_SPD", row.attack_speed);
        column("MON_ATK_term", row.attack_term);
        column("link_reward_goods01", row.reward_id_01);
        column("reward_goods01_count", row.reward_count_01);
        column("link_reward_goods02", row.reward_id_02);
        column("reward_goods02_count", row.reward_count_02);
    }
};

}  // namespace ember
