#pragma once

#include <cstdint>
#include <vector>

#include "base/signal.h"
#include "engine/routine/routine.h"
#include "game/core/assistant.h"
#include "game/items/ability_parameters.h"
#include "game/items/ability_text.h"
#include "game/items/bonus.h"

namespace ember {

struct SpecialStageDesign;

// The ability engine: it turns what the player owns into every number of the battle and the economy. It keeps
// no dirty flags, so whoever changes an item, a level, a grade or an unlock calls Refresh afterwards.
// The Roll functions and the round rewards roll the dice on every call.
class AbilityAssistant : public IAssistant<AbilityAssistant>, public AbilityParameters {
public:
    // Runs once, after the player has been loaded.
    Routine SetupAsync();
    void Refresh();

    // The lines of the ability lists.
    std::vector<AbilityText> texts;
    void SetupText() { texts = AbilityTextCatalogue(); }

    // The share of one source, read from the player as it is now.
    double GetArtAbility(ParameterID type) const;
    double GetCostumeAbility(ParameterID type) const;
    double GetWeaponAbility(ParameterID type) const;
    double GetTierAbility(ParameterID type) const;
    double GetContestAbility(ParameterID type) const;
    double GetRingAbility(ParameterID type) const;
    double GetPendantAbility(ParameterID type) const;
    double GetZodoAbility(ParameterID type) const;
    double GetSkillAbility(ParameterID type) const;

    // What a grade gives, whether or not the player holds it.
    static double GetWeaponProficiencyAbility(int grade, ParameterID type);
    static double GetRingProficiencyAbility(int grade, ParameterID type);
    static double GetPendantProficiencyAbility(int grade, ParameterID type);

    // Attack and HP. The `default_` values leave out skills and buffs.
    double GetParameterHP() const;
    double GetParameterAttack() const;
    double GetLevelHP(int level) const;
    double GetLevelAttack(int level) const;
    double core_hp_multiple() const;
    double core_attack_multiple() const;
    double GetDefaultHP(int level) const;
    double GetDefaultAttack(int level) const;
    double AttackPower() const;

    // The three grades of critical hit.
    int CriticalRate() const;
    bool RollCritical();
    double default_critical_damage_rate() const;
    double default_critical_damage() const;
    double CriticalDamage() const;
    bool RollSuperCritical();
    double default_super_critical_damage_rate() const;
    double default_super_critical_damage() const;
    double SuperCriticalDamage() const;
    bool RollUltraCritical();
    double default_ultra_critical_damage_rate() const;
    double default_ultra_critical_damage() const;
    double UltraCriticalDamage() const;

    // Movement.
    double default_move_speed() const;
    float MoveSpeed() const;
    float StrikeMoveSpeed() const;
    double default_attack_speed() const;
    float AttackSpeed() const;
    // Whether a hit knocks the hero back.
    bool RollKnockback();

    // The active skill, whose bonuses apply while it is learnt and not cooling down.
    bool is_skill_cooltime = false;
    Observable<float> skill_durationtime_observer;
    Observable<float> skill_cooltime_observer;
    bool is_lock_skill() const;
    float SkillDurationTime() const;
    float SkillCoolTime() const;

    // The mech.
    bool is_zodo_combine = false;
    double zodo_move_speed_buff = 1;
    Observable<float> zodo_cooltime_observer;
    Observable<float> zodo_combinetime_observer;
    bool zodo_unlock() const;
    int RirZAttackProbability() const;
    bool RollZodoAttack();
    float RirZCoolTime() const;
    float RirZDurationTime() const;
    double default_rir_z_damage() const { return RateUp(rir_z_parameter_damage); }
    double RirZDamage() const;
    // The mech's attack doubles the hero's speed until three seconds after the last one.
    void StartMoveSpeedBuff();
    void ResetMoveSpeedBuff();

    // The combat power.
    int RankingPower() const;
    // Rank and power, raised once a changed power has settled and been written to the ranking.
    Signal<int, int> power_ranked;

    // The selected stage.
    int MaxRoundInStage() const;
    double monster_hp_parameter() const;
    double boss_hp_parameter() const;
    double monster_hp() const;
    double boss_hp() const;
    double mimic_hp() const;
    float BossTime() const;
    int mimic_appear_rate() const;
    bool RollMimicAppears();
    bool RollUfoAppears();
    bool RollUfoJackpot();

    // Round rewards, with jackpot and buff. They change nothing of the player: the change that pays a normal
    // round raises its best gains with the two below.
    double GetNormalRoundGameMoney(double value) const;
    double GetBossRoundGameMoney(double value) const;
    double GetMimicRoundGameMoney(double value) const;
    double GetNormalRoundCore(int stage, double min, double max) const;
    double GetBossRoundCore() const;
    double GetMimicRoundCore() const;
    // A normal round's gold and cores before the jackpot and the buff, which is what the best gains count.
    double NormalRoundGold(double value) const;
    double NormalRoundCores(int stage, double min, double max) const;
    double normal_round_game_money_rate() const { return RateUp(parameter_normal_round_game_money_rate); }
    double boss_round_game_money_rate() const { return RateUp(parameter_boss_round_game_money_rate); }
    double mimic_game_money_rate() const { return RateUp(parameter_mimic_game_money_rate); }
    double normal_round_core_rate() const { return RateUp(parameter_normal_round_core_rate); }
    double boss_round_core_rate() const { return RateUp(parameter_boss_round_core_rate); }
    double mimic_core_rate() const { return RateUp(parameter_mimic_core_rate); }

    // Levels and workouts.
    int max_level() const;
    double GetLevelupPrice(int current_level, int next_level) const;
    double WorkoutRewardRate() const { return RateUp(parameter_workout_reward_rate); }
    double WorkoutUpgradePriceRate() const { return RateDown(parameter_workout_upgrade_price_rate); }
    int DecreaseWorkoutTime() const;

    // Defence.
    int DefenceTime() const;
    double special_dungeon_01_gain_rate() const { return RateUp(parameter_special_dungeon_01_gain_rate); }
    double special_dungeon_02_gain_rate() const { return RateUp(parameter_special_dungeon_02_gain_rate); }
    // What `count` kills and waves of `level` pay.
    double GetRewardDefenceKill(const SpecialStageDesign& level, double count) const;
    double GetRewardDefenceWave(const SpecialStageDesign& level, double count) const;

    // The brother dungeon and the huge boss.
    int BrotherDungeonTime() const;
    double EarningWeaponUpgradeRate() const { return RateUp(parameter_earning_weapon_upgrade_rate); }
    double EarningWeaponMaxUpRate() const { return RateUp(parameter_earning_weapon_maxup_rate); }
    double BrotherDungeonMonsterHpDecreaseRate() const {
        return RateDown(parameter_brother_dungeon_monster_hp_decrease_rate);
    }
    int BrotherAppearProbability() const;
    bool RollBrotherAppears();
    // The share of RollBrotherAppears's rolls that find a brother, from 0 to 1.
    double BrotherAppearShare() const;
    double GetHugeBossDamageReward(double design_reward) const {
        return RateUp(parameter_huge_boss_reward_rate) * design_reward;
    }

private:
    void AnnouncePower();
    Routine RefreshRankingPower(int change);
    Routine ShowPowerToast(int before);
    double SkillFactor(double rate) const;
    double MonsterHPCurve() const;

    int ranking_power_ = 0;
    int power_changes_ = 0;
    bool toast_pending_ = false;
    RoutineHandle move_speed_reset_;
};

}  // namespace ember
