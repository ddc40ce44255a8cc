// The ability engine's values for the hero in battle.
#include "game/items/ability_assistant.h"

#include <algorithm>

#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/items/buff_schedule.h"
#include "game/items/chance.h"
#include "game/items/row_lookup.h"
#include "game/items/skill_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// Works out the hero's battle numbers: HP, attack, critical damage, speeds, skill times and the
// mech. Chart rows, the user's levels and the accumulated parameters give the default values; the
// final damage functions multiply in the skill factor and the attack buff. The critical grades
// form a chain, since super starts from the default critical damage and ultra from the default
// super. Attack and movement start from the stored base_attack and base_move_speed, which must be
// current before a final value is read, while skill and buff are looked up at the call.
constexpr double kPointsPerSpeed = 2200;
constexpr double kMechBoost = 2;
constexpr double kMechBoostSeconds = 3;

// Rows of the table of default values.
constexpr int kMechCoolTimeRow = 10;
constexpr int kMechDurationRow = 11;
constexpr int kMechAttackRow = 12;

const CharacterSettingDesign& Hero() {
    return ChartAssistant::main().character_setting_design;
}

const DefaultValueDesign& DefaultValue(int row) {
    return RowOrBlank(ChartAssistant::main().default_value, row);
}

double AttackBuff() {
    return CurrentUser::main()[BuffID::buff_01].factor();
}

// Levels past the end keep using the last row: with 10 rows, level 12 reads row 9. An empty table
// turns a level of 0 or more into -1, so RowOrBlank must do the lookup instead of plain indexing.
template <class Design>
const Design& RowOrLast(const ChartTable<Design>& table, int level) {
    return RowOrBlank(table, std::min(level, static_cast<int>(table.size()) - 1));
}

// The core's and its limit-break's multiples are added in single precision.
float CoreMultiple(float CharacterUpgradeDesign::* of_core, float CharacterMaxUpDesign::* of_maxup) {
    const Charts& charts = ChartAssistant::main();
    const CurrentUser& user = CurrentUser::main();
    return RowOrLast(charts.character_upgrade, user.core_level()).*of_core +
           RowOrLast(charts.character_maxup, user.core_maxup_level()).*of_maxup;
}

}  // namespace

// Growth is linear and counted from level 1, which gives the bare hp. With hp 100 and hp_weight
// 10, level 5 gives 100 + 10 * 4 = 140.
double AbilityAssistant::GetLevelHP(int level) const {
    return Hero().hp + Hero().hp_weight * (level - 1);
}

double AbilityAssistant::GetLevelAttack(int level) const {
    return Hero().attack + Hero().attack_weight * (level - 1);
}

double AbilityAssistant::core_hp_multiple() const {
    const float core = CoreMultiple(&CharacterUpgradeDesign::hp_multiple, &CharacterMaxUpDesign::hp_multiple);
    // The sources are added, not multiplied, and the floor of 1 keeps a sum of small rates from
    // shrinking the hero: 0.25 + 0.5 gives 1, while 0.5 + 1.25 gives 1.75.
    return std::max(1.0, tier_hp_rate + core);
}

double AbilityAssistant::core_attack_multiple() const {
    const float core =
        CoreMultiple(&CharacterUpgradeDesign::attack_multiple, &CharacterMaxUpDesign::attack_multiple);
    return std::max(1.0, weapon_proficiency_attack_rate + core + tier_attack_rate);
}

double AbilityAssistant::GetDefaultHP(int level) const {
    return core_hp_multiple() * GetParameterHP() * GetLevelHP(level);
}

double AbilityAssistant::GetDefaultAttack(int level) const {
    return core_attack_multiple() * GetParameterAttack() * GetLevelAttack(level);
}

// Reads the stored base_attack and does not go through GetDefaultAttack, so a new level counts
// only once base_attack has been set again. A skill or buff that starts or ends counts at the next
// call.
double AbilityAssistant::AttackPower() const {
    return base_attack * SkillFactor(parameter_attack_skill) * AttackBuff();
}

int AbilityAssistant::CriticalRate() const {
    return AddWhole(Hero().critical_rate, parameter_critical_rate);
}

// The rolls for the three grades are independent draws and none looks at another's result, so the
// caller decides which grade a hit gets.
bool AbilityAssistant::RollCritical() {
    return RollChance(CriticalRate());
}

double AbilityAssistant::default_critical_damage_rate() const {
    // Both bonuses are in units of kRateUnit and are summed before the division, so they do not
    // compound. If each equals kRateUnit, the result is 3, not 4.
    return (parameter_critical_damage_rate + kRateUnit + Hero().critical_damage) / kRateUnit;
}

double AbilityAssistant::default_critical_damage() const {
    return base_attack * default_critical_damage_rate();
}

double AbilityAssistant::CriticalDamage() const {
    return default_critical_damage() * SkillFactor(parameter_critical_damage_skill) * AttackBuff();
}

bool AbilityAssistant::RollSuperCritical() {
    return RollChance(parameter_super_critical_rate);
}

double AbilityAssistant::default_super_critical_damage_rate() const {
    return RateUp(parameter_super_critical_damage_rate);
}

// With base_attack 100 and rates of 2, 3 and 4, the default values are 200 for critical, 600 for
// super and 2400 for ultra.
double AbilityAssistant::default_super_critical_damage() const {
    return default_critical_damage() * default_super_critical_damage_rate();
}

double AbilityAssistant::SuperCriticalDamage() const {
    // Starts from the default value because CriticalDamage already holds the attack buff, which
    // would then be multiplied in twice.
    return default_super_critical_damage() * SkillFactor(parameter_super_critical_damage_skill) *
           AttackBuff();
}

bool AbilityAssistant::RollUltraCritical() {
    return RollChance(parameter_ultra_critical_rate);
}

double AbilityAssistant::default_ultra_critical_damage_rate() const {
    return RateUp(parameter_ultra_critical_damage_rate);
}

double AbilityAssistant::default_ultra_critical_damage() const {
    return default_super_critical_damage() * default_ultra_critical_damage_rate();
}

double AbilityAssistant::UltraCriticalDamage() const {
    return default_ultra_critical_damage() * SkillFactor(parameter_critical_damage_skill) * AttackBuff();
}

double AbilityAssistant::default_move_speed() const {
    // Points add a flat amount to the hero's own speed instead of scaling it: 1100 points add 0.5,
    // so a hero speed of 1.5 becomes 2.
    return parameter_move_speed / kPointsPerSpeed + Hero().move_speed;
}

// Takes the stored base_move_speed, whereas AttackSpeed recomputes its default on each call. The
// mech boost is one more factor here, so it also reaches StrikeMoveSpeed.
float AbilityAssistant::MoveSpeed() const {
    const double buff = CurrentUser::main()[BuffID::buff_02].factor();
    return static_cast<float>(base_move_speed * SkillFactor(parameter_move_speed_skill) * buff *
                              zodo_move_speed_buff);
}

float AbilityAssistant::StrikeMoveSpeed() const {
    return Hero().strike_move_speed * MoveSpeed();
}

double AbilityAssistant::default_attack_speed() const {
    return parameter_attack_speed / kPointsPerSpeed + Hero().attack_speed;
}

float AbilityAssistant::AttackSpeed() const {
    return static_cast<float>(default_attack_speed() * SkillFactor(parameter_attack_speed_skill));
}

bool AbilityAssistant::RollKnockback() {
    // The draw is for the dodge, so winning it means no knockback and a higher rate gives fewer of
    // them.
    return !RollChance(Saturate(knockback_dodge_rate));
}

bool AbilityAssistant::is_lock_skill() const {
    // One retained skill is enough to unlock. An empty inventory counts as locked, because none_of
    // is true for an empty range.
    return std::ranges::none_of(CurrentUser::main().skill_inventory, &SkillItem::retention);
}

// Gives the neutral factor 1 while the skill cools down or none is retained, so callers can
// multiply without checking the state themselves.
double AbilityAssistant::SkillFactor(double rate) const {
    return is_skill_cooltime || is_lock_skill() ? 1 : RateUp(rate);
}

float AbilityAssistant::SkillDurationTime() const {
    // The flat bonus is added before the rate, so the rate scales it too: 10 seconds plus 2 at a
    // factor of 1.5 last 18 seconds, not 17.
    return static_cast<float>(RateUp(parameter_active_skill_time_rate) *
                              (Hero().skill_time + parameter_active_skill_time));
}

float AbilityAssistant::SkillCoolTime() const {
    // The flat cut comes off before the rate: 60 seconds less 10 at a factor of 0.8 leave 40, not
    // 38.
    return static_cast<float>(RateDown(parameter_active_skill_cooltime_rate) *
                              (Hero().skill_cooltime - parameter_active_skill_cooltime));
}

bool AbilityAssistant::zodo_unlock() const {
    return CurrentUser::main().OwnsEveryPart();
}

int AbilityAssistant::RirZAttackProbability() const {
    return AddWhole(DefaultValue(kMechAttackRow).set_prob, parameter_rir_z_increase_attack_rate);
}

bool AbilityAssistant::RollZodoAttack() {
    return RollChance(RirZAttackProbability());
}

float AbilityAssistant::RirZCoolTime() const {
    return DefaultValue(kMechCoolTimeRow).set_time *
           static_cast<float>(RateDown(parameter_rir_z_decrease_cooltime_rate));
}

float AbilityAssistant::RirZDurationTime() const {
    return DefaultValue(kMechDurationRow).set_time *
           static_cast<float>(RateUp(parameter_rir_z_increase_time_rate));
}

// Built on the default super critical damage without any roll, and therefore raised by the super
// critical skill as well. A default of 600 with a mech rate of 1.5 gives 900 before skill and
// buff.
double AbilityAssistant::RirZDamage() const {
    return default_super_critical_damage() * default_rir_z_damage() *
           SkillFactor(parameter_super_critical_damage_skill) * AttackBuff();
}

void AbilityAssistant::StartMoveSpeedBuff() {
    // Assigned, not multiplied, so repeated attacks stay at double speed and do not stack to four
    // times.
    zodo_move_speed_buff = kMechBoost;
    // Restarting replaces the pending reset: attacks at 0 and 2 seconds keep the boost until
    // second 5, not 3. The callback captures this, so the assistant must outlive the pending
    // routine.
    Restart(move_speed_reset_, After(Seconds(kMechBoostSeconds), [this] { zodo_move_speed_buff = 1; }));
}

void AbilityAssistant::ResetMoveSpeedBuff() {
    // Stops the pending reset together with the boost, so no timer is left to write the factor
    // later.
    move_speed_reset_.Stop();
    zodo_move_speed_buff = 1;
}

}  // namespace ember
