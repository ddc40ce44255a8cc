#pragma once

namespace ember {

// The sums of the player's bonuses as of the last AbilityAssistant::Refresh. Rates, decreases and chances are
// in ten-thousandths, speeds in points of 1/2200, and the rest in plain seconds, levels, rounds and
// multiples.
struct AbilityParameters {
    // The hero before skills and buffs.
    double max_hp = 0;
    double base_attack = 0;
    double base_move_speed = 0;
    double parameter_move_speed = 0;
    double parameter_attack_speed = 0;
    double weapon_proficiency_attack_rate = 0;
    double knockback_dodge_rate = 0;
    double tier_attack_rate = 0;
    double tier_hp_rate = 0;

    // Levels.
    double parameter_max_level = 0;
    int content_level = 0;
    int art_content_level = 0;
    int weapon_content_level = 0;
    double parameter_rir_levelup_price_decrease_rate = 0;

    // Critical hits. A `confirm_` flag says that every hit is one.
    int parameter_critical_rate = 0;
    int parameter_super_critical_rate = 0;
    int parameter_ultra_critical_rate = 0;
    bool confirm_critical = false;
    bool confirm_super_critical = false;
    bool confirm_ultra_critical = false;
    double parameter_critical_damage_rate = 0;
    double parameter_super_critical_damage_rate = 0;
    double parameter_ultra_critical_damage_rate = 0;

    // The active skill.
    double parameter_attack_skill = 0;
    double parameter_move_speed_skill = 0;
    double parameter_attack_speed_skill = 0;
    double parameter_critical_damage_skill = 0;
    double parameter_super_critical_damage_skill = 0;
    double parameter_active_skill_time_rate = 0;
    double parameter_active_skill_time = 0;
    double parameter_active_skill_cooltime_rate = 0;
    double parameter_active_skill_cooltime = 0;

    // The mech.
    double parameter_rir_z_decrease_cooltime_rate = 0;
    double parameter_rir_z_increase_time_rate = 0;
    double parameter_rir_z_increase_attack_rate = 0;
    double rir_z_parameter_damage = 0;

    // Stages and their rewards.
    int parameter_round_in_stage = 0;
    int parameter_mimic_appear_rate = 0;
    double parameter_normal_round_game_money_rate = 0;
    double parameter_boss_round_game_money_rate = 0;
    double parameter_mimic_game_money_rate = 0;
    double parameter_normal_round_core_rate = 0;
    double parameter_boss_round_core_rate = 0;
    double parameter_mimic_core_rate = 0;
    double game_money_jackpot_rate = 0;
    double core_jackpot_rate = 0;
    double ufo_jackpot_rate = 0;

    // Workouts.
    double parameter_workout_reward_rate = 0;
    double parameter_workout_upgrade_price_rate = 0;
    double parameter_decrease_workout_time = 0;

    // Special modes.
    double parameter_defence_time = 0;
    double parameter_special_dungeon_01_gain_rate = 0;
    double parameter_special_dungeon_02_gain_rate = 0;
    double parameter_brother_dungeon_time = 0;
    double parameter_brother_dungeon_monster_hp_decrease_rate = 0;
    double parameter_brother_appear_probability = 0;
    double parameter_earning_weapon_upgrade_rate = 0;
    double parameter_earning_weapon_maxup_rate = 0;
    double parameter_huge_boss_reward_rate = 0;
    double parameter_hugeboss_hp_rate = 0;
    double parameter_hugeboss_add_time = 0;
};

}  // namespace ember
