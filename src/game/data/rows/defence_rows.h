/*
 * Describes the rows of a wave-defence mode: what a run costs and how long it lasts, the levels
 * with their rewards, and the monsters of each wave. Each row type has default values and a static
 * Columns that hands a visitor the column names one by one, together with the fields they belong
 * to. The row's type is deduced, so one listing serves both a const row and one being filled.
 */
#pragma once

#include <string>

#include "game/data/ids/item_id.h"

namespace ember {

// The length and the entry price of a defence run.
struct SpecialSettingDesign {
    int id = 0;
    int battle_time = 0;
    ItemID ticket_id{};
    int ticket_count = 0;

    // `column` is called with fields of different types, here int and ItemID, so the visitor must
    // be generic.
    static void Columns(auto& row, auto&& column) {
        column("special_id", row.id);
        column("battle_time", row.battle_time);
        column("link_goods_id", row.ticket_id);
        column("count", row.ticket_count);
    }
};

// One defence level.
struct SpecialStageDesign {
    int id = 0;
    int unlock_world = 0;
    int unlock_chapter = 0;
    int unlock_stage = 0;
    ItemID reward_id_01{};  // paid per kill
    int reward_count_01 = 0;
    ItemID reward_id_02{};  // paid per wave
    int reward_count_02 = 0;
    int link_wave = 0;

    static void Columns(auto& row, auto&& column) {
        column("special_id", row.id);
        column("link_unlock_world", row.unlock_world);
        column("link_unlock_chapter", row.unlock_chapter);
        column("unlock_stage", row.unlock_stage);
        column("link_reward_goods01", row.reward_id_01);
        column("reward_goods01_count", row.reward_count_01);
        column("link_reward_goods02", row.reward_id_02);
        column("reward_goods02_count", row.reward_count_02);
        column("link_wave", row.link_wave);
    }
};

// One monster of one defence wave.
struct SpecialWaveDesign {
    int wave_group = 0;
    int wave_num = 0;
    float mon_time = 0;  // seconds before it appears
    std::string mon_name;
    double mon_hp = 0;
    double mon_attack = 0;
    float mon_attack_speed = 0;
    float mon_move_speed = 0;

    // A wave can hold several monsters, so rows may repeat both wave_group and wave_num, and
    // neither can serve as a unique key.
    static constexpr bool kKeyedByPosition = true;

    static void Columns(auto& row, auto&& column) {
        column("wave_group", row.wave_group);
        column("wave_num", row.wave_num);
        column("mon_time", row.mon_time);
        column("link_MON", row.mon_name);
        column("mon_hp", row.mon_hp);
        column("mon_atk", row.mon_attack);
        column("mon_atkspd", row.mon_attack_speed);
        column("mon_movspd", row.mon_move_speed);
    }
};

}  // namespace ember
