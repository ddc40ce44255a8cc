// The ability engine's values for stages, rewards, prices and the special modes.
#include "game/items/ability_assistant.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/data/rows/defence_rows.h"
#include "game/items/buff_schedule.h"
#include "game/items/chance.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

// Works out monster HP, round rewards, level prices and the times and chances of the special modes
// from the selected stage, the charts and the accumulated parameters. A round reward is first
// computed without chance, then passes through WithJackpotAndBuff, which draws the jackpot and
// applies the buff. Two calls with the same input can therefore differ, so a caller that shows and
// pays a reward must keep one result. Reading the stage number can end a travel, so even a const
// function here may change the user's position.
constexpr double kJackpotMultiple = 10;

// The jackpot and the buff multiply each other: 50 with a jackpot and a buff factor of 2 becomes
// 1000. Gold and cores come through separate calls, so one can hit the jackpot without the other.
double WithJackpotAndBuff(double amount, double jackpot_rate, BuffID buff) {
    // Always drawn, so even a rate of 10000 can miss.
    if (RateCalculator::Roll(Saturate(jackpot_rate))) amount *= kJackpotMultiple;
    return amount * CurrentUser::main()[buff].factor();
}

// Passed stages count twice on top of the minimum, and the spread between minimum and maximum
// scales the sum. At stage 6 with min 10, max 110, rate 0 and multiple 3 this is (10 + 5 + 5) * 1
// * 3 = 60. Equal minimum and maximum pay nothing.
double SpecialRoundCores(double rate, float multiple) {
    const int passed = CurrentUser::main().stage_number() - 1;
    const double min = SelectedStage().normal_reward_core_min;
    const double max = SelectedStage().normal_reward_core_max;
    return (min + passed + passed) * ((max - min) / 100) * (rate + kRateUnit) / kRateUnit * multiple;
}

}  // namespace

// A count of 10 with a parameter of 3 leaves 8 rounds. MonsterHPCurve divides by this result, so
// the parameter must not exceed normal_count.
int AbilityAssistant::MaxRoundInStage() const {
    return SelectedStage().normal_count - parameter_round_in_stage + 1;
}

double AbilityAssistant::MonsterHPCurve() const {
    CurrentUser& user = CurrentUser::main();
    const StageSettingDesign& stage = SelectedStage();
    // First, because reading the stage may end a travel and with it change the round.
    const int stage_number = user.stage_number();
    // Fewer rounds in a stage make the step larger, so the last round of the last stage still
    // reaches normal_max_hp.
    const double step = (stage.normal_max_hp - stage.normal_min_hp) / stage.stage_count / MaxRoundInStage();
    // HP grows with stage times round, so it drops back when a new stage begins. With HP from 100
    // to 1100, 10 stages and 5 rounds, the step is 20: stage 3 round 5 gives 400, stage 4 round 1
    // gives 180, and stage 10 round 5 gives 1100.
    return stage.normal_min_hp + step * stage_number * user.round();
}

double AbilityAssistant::monster_hp() const {
    // The parameter is a cut in units of kRateUnit, and the fraction is dropped last. A curve
    // value of 225 with a cut of one tenth is 202.5 and becomes 202.
    return std::trunc(MonsterHPCurve() * (kRateUnit - monster_hp_parameter()) / kRateUnit);
}

double AbilityAssistant::boss_hp() const {
    return std::trunc(MonsterHPCurve() * SelectedStage().boss_hp_multiple *
                      (kRateUnit - boss_hp_parameter()) / kRateUnit);
}

// Scales the same curve by the stage's bonus multiple, but takes no cut from the HP parameters.
double AbilityAssistant::mimic_hp() const {
    return std::trunc(MonsterHPCurve() * SelectedStage().bonus_hp_multiple);
}

float AbilityAssistant::BossTime() const {
    return SelectedStage().boss_limit_time;
}

int AbilityAssistant::mimic_appear_rate() const {
    return AddWhole(SelectedStage().bonus_probability, parameter_mimic_appear_rate);
}

bool AbilityAssistant::RollMimicAppears() {
    return RollChance(mimic_appear_rate());
}

bool AbilityAssistant::RollUfoAppears() {
    return RollChance(RowOrBlank(ChartAssistant::main().special_reward, 1).probability_create);
}

bool AbilityAssistant::RollUfoJackpot() {
    return RollChance(Saturate(ufo_jackpot_rate));
}

double AbilityAssistant::NormalRoundGold(double value) const {
    return normal_round_game_money_rate() * value;
}

double AbilityAssistant::GetNormalRoundGameMoney(double value) const {
    return WithJackpotAndBuff(NormalRoundGold(value), game_money_jackpot_rate, BuffID::buff_03);
}

double AbilityAssistant::GetBossRoundGameMoney(double value) const {
    // The stage multiple goes in before the draw, so a jackpot enlarges it too: 100 at rate 1.5
    // and multiple 4 is 600, or 6000 with a jackpot.
    const double gold = boss_round_game_money_rate() * value * SelectedStage().boss_reward_multiple;
    return WithJackpotAndBuff(gold, game_money_jackpot_rate, BuffID::buff_03);
}

double AbilityAssistant::GetMimicRoundGameMoney(double value) const {
    const double gold = mimic_game_money_rate() * value * SelectedStage().bonus_reward_multiple;
    return WithJackpotAndBuff(gold, game_money_jackpot_rate, BuffID::buff_03);
}

// Follows the same formula as SpecialRoundCores, without a multiple, but takes stage and range
// from the caller, so it also works for a stage that is not selected. Stage 6 with 10 and 110
// gives 20 at rate 0. A change to the formula belongs in both.
double AbilityAssistant::NormalRoundCores(int stage, double min, double max) const {
    const int passed = stage - 1;
    return (max - min) / 100 * (passed + min + passed) * (parameter_normal_round_core_rate + kRateUnit) /
           kRateUnit;
}

double AbilityAssistant::GetNormalRoundCore(int stage, double min, double max) const {
    return WithJackpotAndBuff(NormalRoundCores(stage, min, max), core_jackpot_rate, BuffID::buff_04);
}

double AbilityAssistant::GetBossRoundCore() const {
    const double cores =
        SpecialRoundCores(parameter_boss_round_core_rate, SelectedStage().boss_reward_multiple);
    return WithJackpotAndBuff(cores, core_jackpot_rate, BuffID::buff_04);
}

double AbilityAssistant::GetMimicRoundCore() const {
    const double cores = SpecialRoundCores(parameter_mimic_core_rate, SelectedStage().bonus_reward_multiple);
    return WithJackpotAndBuff(cores, core_jackpot_rate, BuffID::buff_04);
}

int AbilityAssistant::max_level() const {
    return Saturate(ChartAssistant::main().character_setting_design.max_level + parameter_max_level);
}

double AbilityAssistant::GetLevelupPrice(int current_level, int next_level) const {
    const auto& curve = ChartAssistant::main().default_ct;
    // Both levels must be indexes into the curve: with 100 entries, 99 can be priced and 100
    // cannot. cmp_greater_equal compares the signed level with the unsigned size by value.
    if (std::cmp_greater_equal(std::max(current_level, next_level), curve.size())) return kUnaffordable;
    const CharacterSettingDesign& hero = ChartAssistant::main().character_setting_design;
    const double price =
        CurvePrice(curve, hero.correction_coin_ct, hero.max_level_coin, current_level, next_level);
    // Returned before the discount, which could otherwise change the marker that callers compare
    // with.
    if (price == kUnaffordable) return price;
    return price * (kRateUnit - parameter_rir_levelup_price_decrease_rate) / kRateUnit;
}

int AbilityAssistant::DecreaseWorkoutTime() const {
    return Saturate(parameter_decrease_workout_time);
}

int AbilityAssistant::DefenceTime() const {
    return AddWhole(RowOrBlank(ChartAssistant::main().special_setting, 1).battle_time,
                    parameter_defence_time);
}

double AbilityAssistant::GetRewardDefenceKill(const SpecialStageDesign& level, double count) const {
    return special_dungeon_01_gain_rate() * (count * level.reward_count_01);
}

double AbilityAssistant::GetRewardDefenceWave(const SpecialStageDesign& level, double count) const {
    return special_dungeon_02_gain_rate() * (count * level.reward_count_02);
}

int AbilityAssistant::BrotherDungeonTime() const {
    return AddWhole(ChartAssistant::main().brother_dungeon.battle_time, parameter_brother_dungeon_time);
}

int AbilityAssistant::BrotherAppearProbability() const {
    return AddWhole(ChartAssistant::main().brother_dungeon.brother_prob,
                    parameter_brother_appear_probability);
}

// This roll wins one draw fewer than the other chances do.
bool AbilityAssistant::RollBrotherAppears() {
    const int chance = BrotherAppearProbability();
    // Certain and impossible chances leave before the weights are built, which keeps both weights
    // positive.
    if (IsCertain(chance)) return true;
    if (chance <= 0) return false;
    WeightCalculator calculator;
    // The drawn value is recognised by comparing it with the chance, so the two weights must
    // differ. Their sum of 10001 is odd, so they cannot be equal; with a sum of 10000, a chance of
    // 5000 would make them the same.
    calculator.Set({10001 - chance, chance});
    return calculator.Get() == chance;
}

double AbilityAssistant::BrotherAppearShare() const {
    const int chance = BrotherAppearProbability();
    if (IsCertain(chance)) return 1;
    // Mirrors RollBrotherAppears, and the two must change together. A chance of 2501 gives 2500 /
    // 10001, and a chance of 1 gives 0. The floor at 0 covers the chances of zero or less that the
    // roll refuses.
    return std::max(chance - 1, 0) / 10001.0;
}

}  // namespace ember
