/*
 * Describes the rows that shape the hero: base values, core levels and their limit breaks,
 * costumes, active skills and the workouts that earn gold. Each type pairs its fields with table
 * columns in a static Columns, which a visitor walks from top to bottom. The rows hold only
 * numbers and links to other tables, and no growth or price is computed here. Adding a value takes
 * both a field and a line in Columns, since a field without one is never shown to the visitor.
 */
#pragma once

#include "game/data/columns.h"
#include "game/data/ids/costume_type.h"
#include "game/data/ids/item_id.h"

namespace ember {

// The hero's base values.
struct CharacterSettingDesign {
    int id = 0;
    int max_level = 0;
    double max_level_coin = 0;
    // Counts from 1, so 1 means the first column and a zero-based lookup has to subtract 1. The
    // default 0 names no column.
    int correction_coin_ct = 0;  // 1-based column of default_ct
    double attack = 0;
    double attack_weight = 0;
    double hp = 0;
    double hp_weight = 0;
    float move_speed = 0;
    float attack_speed = 0;
    float strike_move_speed = 0;
    int critical_rate = 0;
    double critical_damage = 0;
    double skill_time = 0;
    double skill_cooltime = 0;

    static void Columns(auto& row, auto&& column) {
        column("char_id", row.id);
        column("max_level", row.max_level);
        column("lv_coin_max", row.max_level_coin);
        column("lv_coin_ct", row.correction_coin_ct);
        column("default_atk", row.attack);
        column("lv_atk", row.attack_weight);
        column("default_hp", row.hp);
        column("lv_hp", row.hp_weight);
        column("default_move_spd", row.move_speed);
        column("default_atk_spd", row.attack_speed);
        column("strike_move_spd", row.strike_move_speed);
        column("default_cri_prob", row.critical_rate);
        column("default_cri_dmg", row.critical_damage);
        // The field is a double, but the text is to be parsed as a float, so the value keeps float
        // rounding: 0.1 becomes about 0.1000000015. Parsing it as a double would give slightly
        // different times.
        column(ParsedAs<float>{"default_skill_time"}, row.skill_time);
        column(ParsedAs<float>{"default_skill_cooltime"}, row.skill_cooltime);
    }
};

// One core level and the price of leaving it.
struct CharacterUpgradeDesign {
    int id = 0;
    int link_maxup_level = 0;
    float attack_multiple = 0;
    float hp_multiple = 0;
    // Belongs to the level being left: the step from level 4 to level 5 is paid with the amount on
    // the row of level 4.
    double special_coin_01 = 0;

    static void Columns(auto& row, auto&& column) {
        column("upload_id", row.id);
        column("link_maxup_id", row.link_maxup_level);
        column("atk_multiple", row.attack_multiple);
        column("hp_multiple", row.hp_multiple);
        column("spcial_coin01", row.special_coin_01);
    }
};

// One core limit-break level and the price of leaving it.
struct CharacterMaxUpDesign {
    int id = 0;
    float attack_multiple = 0;
    float hp_multiple = 0;
    double special_coin_01 = 0;
    // A limit break has a second price beside the first, which an ordinary core level does not
    // have.
    double special_coin_02 = 0;

    static void Columns(auto& row, auto&& column) {
        column("maxup_id", row.id);
        column("atk_multiple", row.attack_multiple);
        column("hp_multiple", row.hp_multiple);
        column("spcial_coin01", row.special_coin_01);
        column("spcial_coin02", row.special_coin_02);
    }
};

// One hero costume.
struct CostumeDesign {
    int id = 0;
    int max_level = 0;
    int link_param = 0;
    // The item that pays for the costume; purchase_count is the amount of it.
    ItemID purchase_id{};
    double purchase_count = 0;
    double core_max = 0;
    int link_core_ct = 0;
    int costume_grade = 0;
    int order = 0;
    CostumeType type{};

    static void Columns(auto& row, auto&& column) {
        column("costume_id", row.id);
        column("maxlevel", row.max_level);
        column("link_param", row.link_param);
        column("link_buy_goods", row.purchase_id);
        column("buy_goods_count", row.purchase_count);
        column("core_max", row.core_max);
        column("link_core_ct", row.link_core_ct);
        column("costume_grade", row.costume_grade);
        column("order_id", row.order);
        column("costume_type", row.type);
    }
};

// One active skill of the hero.
struct SkillDesign {
    int id = 0;
    int max_level = 0;
    int lock_type = 0;  // 0 none, 1 hero level, 2 core level
    // Its meaning depends on lock_type: 30 is a hero level when lock_type is 1 and a core level
    // when it is 2. With lock_type 0 there is no lock for it to describe.
    int lock_value = 0;
    int link_param = 0;
    double special_coin_01_max = 0;
    int link_special_coin01_ct = 0;

    static void Columns(auto& row, auto&& column) {
        column("skill_id", row.id);
        column("max_level", row.max_level);
        column("lock_type", row.lock_type);
        column("lock_value", row.lock_value);
        column("link_param", row.link_param);
        column("special_coin01_max", row.special_coin_01_max);
        column("link_special_coin01_ct", row.link_special_coin01_ct);
    }
};

// One workout, which pays gold at the end of every cycle.
struct WorkoutDesign {
    int id = 0;
    int max_lv = 0;
    // Gold comes only when a cycle ends, so 600 here means at most six payments in an hour.
    int reward_time = 0;  // seconds per cycle
    double unlock_coin = 0;
    // This maximum goes with link_coin_ct, and get_coin_max goes with link_get_coin_ct. Keep the
    // two pairs apart, since one concerns the price of a level and the other the gold earned.
    double lvup_coin_max = 0;
    int link_coin_ct = 0;
    double get_coin_max = 0;
    int link_get_coin_ct = 0;

    static void Columns(auto& row, auto&& column) {
        column("workout_id", row.id);
        column("max_lv", row.max_lv);
        column("reward_time", row.reward_time);
        column("unlock_coin", row.unlock_coin);
        column("lvup_coin_max", row.lvup_coin_max);
        column("link_coin_ct", row.link_coin_ct);
        column("get_coin_max", row.get_coin_max);
        column("link_get_coin_ct", row.link_get_coin_ct);
    }
};

}  // namespace ember
