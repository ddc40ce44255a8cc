/*
 * Adds up the player's bonuses into the ability fields and reckons the ranking power from them.
 * Refresh drives it: it gathers the sources once, lets four functions fill the fields, sets what
 * follows from them and then announces the power. The fields stay as they were until the next
 * Refresh, whereas the ability getters sum the player's present state at each call. A changed
 * power goes two ways, to a toast at the end of the frame and to the ranking once the changes have
 * settled.
 */
#include "game/items/ability_assistant.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/scope_guard.h"
#include "engine/scene/template_registry.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_sources.h"
#include "game/items/chance.h"
#include "game/items/row_lookup.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"
#include "game/server/profile_assistant.h"
#include "game/ui/toast.h"

namespace ember {
namespace {

const ComponentClass<AbilityAssistant> kClass;

using enum ParameterID;

constexpr double kPowerSettleSeconds = 1;

// A ladder at grade 0 has bought nothing yet, and grade 0 has no row.
double MasteryBonus(int grade, int WeaponProficiencyDesign::* link, ParameterID type) {
    if (grade < 1) return 0;
    // The link picks the column, so one row of a grade serves the weapon, ring and pendant ladders
    // alike.
    return FlatBonus(RowOrBlank(ChartAssistant::main().weapon_proficiency, grade).*link, type);
}

// Adds from left to right: the order decides the last digits.
double Sum(ParameterID type, const auto&... sources) {
    // Art, costume and weapon are added as (art + costume) + weapon, so reordering the arguments
    // can change the result slightly. At least one source must be given, or the fold does not
    // compile.
    return (... + sources[type]);
}

// Each source is summed once here and then read many times, so one Refresh does not go through the
// player's belongings again for each field.
struct Sources {
    explicit Sources(const CurrentUser& user)
        : art(SumArts(user)),
          costume(SumCostumes(user)),
          weapon(SumWeapons(user)),
          tier(SumTierAbilities(user)),
          contest(SumContests(user)),
          zodo(SumZodo(user)),
          skill(SumSkills(user)) {}

    // The functions below unpack these by position. As they share one type, swapping two would
    // still compile and silently mix up the sources, so any change here has to be made in all four
    // bindings too.
    BonusSums art, costume, weapon, tier, contest, zodo, skill;
};

// This is a free function, so a bare name such as knockback_dodge_rate means the ParameterID,
// while the field of the same name needs out in front. Moved into the class, the bare name would
// find the field instead.
void SumHero(AbilityParameters& out, const Sources& sources, const CurrentUser& user) {
    const auto& [art, costume, weapon, tier, contest, zodo, skill] = sources;
    out.weapon_proficiency_attack_rate =
        AbilityAssistant::GetWeaponProficiencyAbility(user.weapon_grade(), weapon_proficiency_attack_rate);
    out.knockback_dodge_rate =
        AbilityAssistant::GetWeaponProficiencyAbility(user.weapon_grade(), knockback_dodge_rate);
    out.tier_attack_rate = user.tier().GetAbility(tier_attack);
    out.tier_hp_rate = user.tier().GetAbility(tier_hp);
    out.parameter_move_speed = Sum(move_speed, art, costume, weapon);
    out.parameter_attack_speed = Sum(attack_speed, art, costume, weapon);

    out.parameter_max_level = weapon[extra_character_max_level];
    out.art_content_level = Saturate(art[extra_level]);
    out.weapon_content_level = Saturate(weapon[extra_level]);
    // Arts and weapons are each made whole before they are added, so this total always equals the
    // two fields above it.
    out.content_level = out.art_content_level + out.weapon_content_level;
    out.parameter_rir_levelup_price_decrease_rate =
        Sum(character_levelup_price_decrease_rate, art, costume, weapon);

    // The sources differ from stat to stat: zodo adds to critical damage and to both super
    // critical stats, but not to this rate. Compare the lists one by one before merging such
    // lines.
    out.parameter_critical_rate = Saturate(Sum(critical_probability, art, costume, weapon, tier, contest));
    out.parameter_critical_damage_rate = Sum(critical_damage_rate, art, costume, weapon, zodo, tier, contest);
    out.parameter_super_critical_rate =
        Saturate(Sum(super_critical_rate, art, costume, weapon, zodo, tier, contest));
    out.parameter_super_critical_damage_rate =
        Sum(super_critical_damage_rate, art, costume, weapon, zodo, tier, contest);
    // Ultra critical leaves out arts and costumes. The rate takes weapons and the ring ladder, the
    // damage below takes weapons and the pendant ladder.
    out.parameter_ultra_critical_rate =
        Saturate(weapon[ultra_critical_rate] +
                 AbilityAssistant::GetRingProficiencyAbility(user.ring_grade(), ultra_critical_rate));
    out.parameter_ultra_critical_damage_rate =
        weapon[ultra_critical_damage_rate] +
        AbilityAssistant::GetPendantProficiencyAbility(user.pendant_grade(), ultra_critical_damage_rate);
}

void SumSkillAndMech(AbilityParameters& out, const Sources& sources) {
    const auto& [art, costume, weapon, tier, contest, zodo, skill] = sources;
    out.parameter_attack_skill = skill[active_skill_damage_rate];
    // The three skill damages build on each other, so their order matters. With bonuses of 10, 20
    // and 5 the fields become 10, 30 and 35.
    out.parameter_critical_damage_skill =
        out.parameter_attack_skill + skill[active_skill_critical_damage_rate];
    out.parameter_super_critical_damage_skill =
        out.parameter_critical_damage_skill + skill[active_skill_strike_damage_rate];
    out.parameter_move_speed_skill = skill[active_skill_move_speed];
    out.parameter_attack_speed_skill = skill[active_skill_attack_speed];
    out.parameter_active_skill_time_rate = art[active_skill_time_rate];
    out.parameter_active_skill_time = skill[active_skill_time];
    out.parameter_active_skill_cooltime_rate = art[active_skill_cooltime_rate];
    out.parameter_active_skill_cooltime = skill[active_skill_cooltime];

    out.parameter_rir_z_decrease_cooltime_rate = Sum(rir_z_decrease_cooltime_rate, zodo, costume);
    out.parameter_rir_z_increase_time_rate = Sum(rir_z_increase_time_rate, zodo, costume);
    out.parameter_rir_z_increase_attack_rate = Sum(rir_z_increase_attack_rate, zodo, costume);
    out.rir_z_parameter_damage = zodo[rir_z_increase_damage_rate];
}

void SumEconomy(AbilityParameters& out, const Sources& sources) {
    const auto& [art, costume, weapon, tier, contest, zodo, skill] = sources;
    out.parameter_round_in_stage = Saturate(art[decrease_normal_round_count]);
    out.parameter_mimic_appear_rate = Saturate(Sum(mimic_round_rate, art, weapon));

    // The bonus of normal rounds counts for bosses and mimics too.
    const double gold = Sum(normal_round_game_money_gain_rate, art, costume, weapon, contest);
    // This part comes from weapons alone and goes once into each of the three rates. With 50 for
    // normal rounds, 30 for bosses and 20 for all rounds, a normal round gets 70 and a boss 100.
    const double all_gold = weapon[all_round_game_money_gain_rate];
    out.parameter_normal_round_game_money_rate = gold + all_gold;
    out.parameter_boss_round_game_money_rate =
        gold + Sum(boss_round_game_money_gain_rate, art, costume, weapon) + all_gold;
    out.parameter_mimic_game_money_rate =
        gold + Sum(mimic_round_game_money_gain_rate, art, costume, weapon) + all_gold;

    // Cores follow the same scheme as the money above: the normal bonus is the base of all three
    // rates, and contests reach bosses and mimics only through it.
    const double cores = Sum(normal_round_core_gain_rate, art, costume, weapon, contest);
    const double all_cores = weapon[all_round_core_gain_rate];
    out.parameter_normal_round_core_rate = cores + all_cores;
    out.parameter_boss_round_core_rate =
        cores + Sum(boss_round_core_gain_rate, art, costume, weapon) + all_cores;
    out.parameter_mimic_core_rate = cores + Sum(mimic_round_core_gain_rate, art, costume, weapon) + all_cores;

    out.game_money_jackpot_rate = Sum(game_money_10_multiple_probability, art, costume);
    out.core_jackpot_rate = Sum(core_10_multiple_probability, art, costume);
    out.ufo_jackpot_rate = Sum(special_reward_jackpot_probability, art, costume);

    out.parameter_workout_reward_rate = Sum(exercise_reward_increase_rate, art, costume, weapon, contest);
    out.parameter_workout_upgrade_price_rate =
        Sum(exercise_reinforce_price_decrease_rate, art, costume, weapon, contest);
    out.parameter_decrease_workout_time = Sum(decrease_exercise_time, art, costume, weapon, contest);
}

// Arts feed each of these fields, and contests each but the weapon maxup rate. Weapons add only to
// the defence time and to the two special dungeons.
void SumModes(AbilityParameters& out, const Sources& sources) {
    const auto& [art, costume, weapon, tier, contest, zodo, skill] = sources;
    out.parameter_defence_time = Sum(defence_dungeon_time, art, weapon, contest);
    out.parameter_special_dungeon_01_gain_rate = Sum(special_dungeon_01_gain_rate, art, weapon, contest);
    out.parameter_special_dungeon_02_gain_rate = Sum(special_dungeon_02_gain_rate, art, weapon, contest);

    out.parameter_brother_dungeon_time = Sum(brother_dungeon_time_rate, art, contest);
    out.parameter_brother_dungeon_monster_hp_decrease_rate =
        Sum(brother_dungeon_monster_hp_decrease_rate, art, contest);
    out.parameter_brother_appear_probability = Sum(brother_monster_appear_rate, art, contest);
    out.parameter_earning_weapon_upgrade_rate =
        Sum(brother_dungeon_earning_weapon_upgrade_rate, art, costume, contest);
    out.parameter_earning_weapon_maxup_rate = art[brother_dungeon_earning_weapon_maxup_rate];

    out.parameter_huge_boss_reward_rate = Sum(huge_boss_reward_rate, art, costume, contest);
    out.parameter_hugeboss_hp_rate = Sum(hugeboss_hp_rate, art, costume, contest);
    out.parameter_hugeboss_add_time = Sum(hugeboss_time_rate, art, contest);
}

}  // namespace

Routine AbilityAssistant::SetupAsync() {
    Refresh();
    SetupText();
    co_await NextFrame();
}

void AbilityAssistant::Refresh() {
    const CurrentUser& user = CurrentUser::main();
    // One set of sources serves all four functions, so the fields they fill describe the same
    // state of the player.
    const Sources sources(user);
    SumHero(*this, sources, user);
    SumSkillAndMech(*this, sources);
    SumEconomy(*this, sources);
    SumModes(*this, sources);
    base_move_speed = default_move_speed();

    skill_durationtime_observer.Push(SkillDurationTime());
    skill_cooltime_observer.Push(SkillCoolTime());
    zodo_cooltime_observer.Push(RirZCoolTime());
    zodo_combinetime_observer.Push(RirZDurationTime());

    base_attack = GetDefaultAttack(user.total_rir_level());
    max_hp = GetDefaultHP(user.total_rir_level());
    // These flags are worked out from the rates just summed. They must stay behind the sums, or
    // they would describe the state before this refresh.
    confirm_critical = IsCertain(CriticalRate());
    confirm_super_critical = IsCertain(parameter_super_critical_rate);
    confirm_ultra_critical = IsCertain(parameter_ultra_critical_rate);
    // Comes last because the power is reckoned from fields set above; any earlier, it would be
    // compared on old values.
    AnnouncePower();
}

double AbilityAssistant::GetParameterHP() const {
    const CurrentUser& user = CurrentUser::main();
    const ParameterID type = extra_hp_rate;
    // The sources are added first and the total goes through RateUp once, so bonuses of 10 and 20
    // count as 30 and do not multiply each other. Both accessory ladders add to health, but of the
    // accessories themselves only the ring does.
    return RateUp(GetArtAbility(type) + GetCostumeAbility(type) + GetWeaponAbility(type) +
                  GetTierAbility(type) + GetContestAbility(type) + GetRingAbility(type) +
                  GetRingProficiencyAbility(user.ring_grade(), type) +
                  GetPendantProficiencyAbility(user.pendant_grade(), type));
}

double AbilityAssistant::GetParameterAttack() const {
    const ParameterID type = extra_attack_rate;
    // Weapons come in through equip_attack_rate, while the other sources use extra_attack_rate.
    // Here the pendant counts and the ring does not.
    return RateUp(GetWeaponAbility(equip_attack_rate) + GetArtAbility(type) + GetCostumeAbility(type) +
                  GetZodoAbility(type) + GetTierAbility(type) + GetContestAbility(type) +
                  GetPendantAbility(type));
}

double AbilityAssistant::monster_hp_parameter() const {
    const ParameterID type = monster_hp_decrease_rate;
    // Returned as the bare sum, without the RateUp that health and attack go through.
    return GetArtAbility(type) + GetCostumeAbility(type) + GetWeaponAbility(type);
}

double AbilityAssistant::boss_hp_parameter() const {
    const ParameterID type = boss_hp_decrease_rate;
    return GetArtAbility(type) + GetCostumeAbility(type) + GetWeaponAbility(type);
}

double AbilityAssistant::GetArtAbility(ParameterID type) const {
    // Sums all the arts to read a single type, as the getters below do for their sources. The
    // answer is up to date even before a Refresh, but code that reads many types does better with
    // one set of sums, as Refresh does.
    return SumArts(CurrentUser::main())[type];
}

double AbilityAssistant::GetCostumeAbility(ParameterID type) const {
    return SumCostumes(CurrentUser::main())[type];
}

double AbilityAssistant::GetWeaponAbility(ParameterID type) const {
    return SumWeapons(CurrentUser::main())[type];
}

double AbilityAssistant::GetTierAbility(ParameterID type) const {
    return SumTierAbilities(CurrentUser::main())[type];
}

double AbilityAssistant::GetContestAbility(ParameterID type) const {
    return SumContests(CurrentUser::main())[type];
}

double AbilityAssistant::GetZodoAbility(ParameterID type) const {
    return SumZodo(CurrentUser::main())[type];
}

double AbilityAssistant::GetSkillAbility(ParameterID type) const {
    return SumSkills(CurrentUser::main())[type];
}

double AbilityAssistant::GetRingAbility(ParameterID type) const {
    // Ring and pendant are not among the sources that Refresh gathers. They are looked up by id
    // when health or attack is asked for.
    return AccessoryBonus(CurrentUser::main(), CurrentUser::main().ring_id(), type);
}

double AbilityAssistant::GetPendantAbility(ParameterID type) const {
    return AccessoryBonus(CurrentUser::main(), CurrentUser::main().pendant_id(), type);
}

double AbilityAssistant::GetWeaponProficiencyAbility(int grade, ParameterID type) {
    // Grade 5 reads the weapon bonus from row 5 of the ladder, and grade 0 gives 0.
    return MasteryBonus(grade, &WeaponProficiencyDesign::link_weapon_param, type);
}

double AbilityAssistant::GetRingProficiencyAbility(int grade, ParameterID type) {
    return MasteryBonus(grade, &WeaponProficiencyDesign::link_ring_param, type);
}

double AbilityAssistant::GetPendantProficiencyAbility(int grade, ParameterID type) {
    return MasteryBonus(grade, &WeaponProficiencyDesign::link_pendant_param, type);
}

int AbilityAssistant::RankingPower() const {
    // The order is fixed by the chart: the first stat goes with row 1 and the sixth with row 6. A
    // stat added in the middle would shift those after it to the wrong rows.
    const double stats[] = {default_super_critical_damage(),
                            parameter_attack_speed,
                            static_cast<double>(parameter_critical_rate),
                            parameter_move_speed,
                            static_cast<double>(parameter_super_critical_rate),
                            static_cast<double>(parameter_ultra_critical_rate)};
    double power = 0;
    int id = 1;
    for (const double stat : stats) {
        // The id moves on even when no row is found, so a gap in the chart drops one stat and
        // leaves the others with their own rows.
        const RankPowerDesign* row = ExpectRow(ChartAssistant::main().rank_power, id++);
        // The chart's multiple is used as an exponent: a stat of 100 with a multiple of 2 adds
        // 10000.
        if (row) power += std::pow(stat, static_cast<double>(row->multiple));
    }
    // An infinite or undefined sum, such as a power that overflows, counts as 1. Other results are
    // brought into the range of an int and never fall below 1.
    return std::isfinite(power) ? std::max(1, Saturate(power)) : 1;
}

void AbilityAssistant::AnnouncePower() {
    const int power = RankingPower();
    // A refresh that leaves the power as it was shows no toast and writes no ranking.
    if (power == ranking_power_) return;
    if (!toast_pending_) {
        toast_pending_ = true;
        // The old power is handed over before it is replaced below. Later changes in the same
        // frame find the flag set, so going from 100 to 120 and on to 150 shows one toast, from
        // 100 to 150.
        Start(ShowPowerToast(ranking_power_));
    }
    ranking_power_ = power;
    // Each change gets its own number, by which its routine can later tell whether it is still the
    // latest.
    Start(RefreshRankingPower(++power_changes_));
}

// At the end of the frame, so that a refresh stays a sum and several in one frame show one change.
Routine AbilityAssistant::ShowPowerToast(int before) {
    // The guard clears the flag however the routine ends, even if it is destroyed while waiting.
    // Left set, the flag would hold back all later toasts.
    const ScopeGuard clear([this] { toast_pending_ = false; });
    co_await EndOfFrame();
    // A power that went up and came back within the frame shows nothing.
    if (ranking_power_ != before) PowerToast::Show(before, ranking_power_);
}

// A burst of changes writes the ranking once: only the routine of the last change goes on.
Routine AbilityAssistant::RefreshRankingPower(int change) {
    co_await Seconds(kPowerSettleSeconds);
    // With changes at 0 and 0.4 seconds, the first routine wakes at 1.0, finds a newer number and
    // ends; the second goes on at 1.4.
    if (change != power_changes_) co_return;
    // Copied before the next wait, during which another change may replace the field. The place in
    // the ranking is read only after that wait, so the signal carries whatever it has become by
    // then.
    const int power = ranking_power_;
    co_await ProfileAssistant::main().SetupPowerRanking();
    power_ranked.Raise(CurrentUser::main().power_ranking().ranking, power);
}

}  // namespace ember
