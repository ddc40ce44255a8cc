/*
 * Builds the labelled lines of the player's ability lists. A line joins a Source, which fetches a
 * number, with a Form, which turns it into text, and Line binds the two into a closure that runs
 * anew at every Text() call. Sources read either the AbilityAssistant or, through Share, the sum
 * of one parameter over one kind of possession, taken straight from the player's inventories. A
 * few lines, such as the furthest stage, skip both and supply their own function. The Form has to
 * match the unit of the Source: ten-thousandths, factors and seconds are each scaled differently.
 */
#include "game/items/ability_text.h"

#include "base/format.h"
#include "game/core/localization_assistant.h"
#include "game/core/true_time.h"
#include "game/core/util/coin_converter.h"
#include "game/core/util/timer_text.h"
#include "game/data/rows/stage_rows.h"
#include "game/items/ability_assistant.h"
#include "game/items/ability_sources.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

using Engine = AbilityAssistant;
using Source = std::function<double(const Engine&)>;
using Form = std::string (*)(double);

// Looked up at each call and not kept, like the figures themselves.
std::string SecondsWord() {
    return Phrase("UI/stat/second");
}

// The forms in which a value is shown.
std::string Plain(double value) {
    return ToText(value);
}
// The sign is a fixed prefix and not taken from the value, so this form is for bonuses of zero or
// more: 3 gives "+3", and 0 still gives "+0".
std::string Plus(double value) {
    return "+" + Plain(value);
}
// For amounts that are stored as positive decreases: a decrease of 2 rounds is held as 2 and shown
// as "-2".
std::string Minus(double value) {
    return "-" + Plain(value);
}
std::string Level(double level) {
    return "Lv." + Plain(level);
}
// The base of the forms for figures that can grow large. Percent and Multiplier also pass through
// here, so a change to the converter's output shows in them too.
std::string Big(double value) {
    return CoinConverter::Convert(value);
}
// Takes ten-thousandths, so 100 is one percent: a rate of 1250 reaches Big as 12.5. A factor
// passed here by mistake would come out ten thousand times too small.
std::string Percent(double rate) {
    return Big(rate / 100) + "%";
}
// For decreases held as positive rates, so 500 is shown as minus five percent.
std::string NegativePercent(double rate) {
    return "-" + Percent(rate);
}
// The same unit as Percent, but formatted directly with at most two decimals and without the coin
// converter: 1250 gives "12.5%".
std::string PlainPercent(double rate) {
    return Format("{0:0.##}%", rate / 100);
}
// Takes a factor and not a rate: 1 is a hundred percent, and 1.5 reaches Big as 150.
std::string Multiplier(double factor) {
    return Big(factor * 100) + "%";
}
// The counterpart of PlainPercent for factors, again without the coin converter: 1.255 gives
// "125.5%".
std::string PlainMultiplier(double factor) {
    return Format("{0:0.##}%", factor * 100);
}
// RateUp first turns the bonus into a factor, so the line shows the resulting multiple and not the
// bonus alone. The same source can therefore read differently here and under Percent, as
// weapon_attack and all_weapon_attack do.
std::string RaisedRate(double rate) {
    return Multiplier(RateUp(rate));
}
// As RaisedRate, but for a decrease: the line shows what remains of the price, not how much is
// taken off.
std::string LoweredRate(double decrease) {
    return Multiplier(RateDown(decrease));
}
// TimerText counts in ticks, so a value in seconds has to be converted first. PlayTime already
// holds ticks and calls TimerText directly.
std::string Clock(double seconds) {
    return TimerText(SecondsToTicks(seconds));
}
std::string InSeconds(double seconds) {
    // Narrowing to float drops the tiny remainders that double arithmetic leaves behind, so that
    // 30.000000000000004 is shown as 30.
    return ToText(static_cast<float>(seconds)) + SecondsWord();
}
// The format has no decimals and at least one digit, so 15 gives "+15" followed by the word for
// seconds, and 0 gives "+0".
std::string MoreSeconds(double seconds) {
    return Format("+{0:#0}{1}", seconds, SecondsWord());
}
// Expects the decrease as a positive number of seconds, since the minus is a fixed part of the
// format.
std::string FewerSeconds(double seconds) {
    return Format("-{0:#0}{1}", seconds, SecondsWord());
}
// Here the minus comes from negating the number and not from a prefix as in FewerSeconds, so a
// decrease of 60 becomes -60, and a negative decrease would read as a positive figure.
std::string NegatedWholeSeconds(double seconds) {
    return ToText(Saturate(-seconds)) + SecondsWord();
}

// The values that are not simply a member of the engine.
Source Share(BonusSums (*sum)(const CurrentUser&), ParameterID type) {
    // Ignores the engine and runs the whole sum again at every call, then picks out one parameter.
    // The line thus follows the inventories at once, at the price of a full walk for each line
    // shown. The captures are a function pointer and an id, held by value, so the source stays
    // valid after the catalogue is built. A parameter without a slot in BonusSums reads as 0.
    return [sum, type](const Engine&) { return sum(CurrentUser::main())[type]; };
}

// The engine parameter is unused, but it gives the function the signature of a Source, so that it
// can serve the rir_level line directly as well as AtHeroLevel.
int HeroLevel(const Engine&) {
    return CurrentUser::main().total_rir_level();
}

// Adapts engine methods that need a level to the one-argument shape of a Source. The level is read
// inside the closure, so a level gained after the catalogue was built counts at the next call.
Source AtHeroLevel(double (Engine::*value)(int) const) {
    return [value](const Engine& engine) { return (engine.*value)(HeroLevel(engine)); };
}

// Adds the rates of arts, costumes and Zodo items before any conversion, so they do not multiply
// one another: 500, 200 and 300 give 1000, which RaisedRate then turns into a single factor.
// Weapons are left out here and have their own line, weapon_attack.
double ExtraAttack(const Engine& engine) {
    const ParameterID type = ParameterID::extra_attack_rate;
    return engine.GetArtAbility(type) + engine.GetCostumeAbility(type) + engine.GetZodoAbility(type);
}

std::string FurthestStage() {
    const CurrentUser& user = CurrentUser::main();
    const StageChapterDesign& chapter = ChapterOrLast(user.real_chapter());
    // The world is found through the chapter's row, while the stage number comes from the player.
    // Two spaces separate the three parts.
    return Format("{0}  {1}  {2}", Phrase(Format("world/{0}/name", chapter.world_id)),
                  Phrase(Format("chapter/{0}/name", chapter.id)),
                  Phrase("stage/num_stage", user.real_stage_number()));
}

// Kept out of Line so that the count goes to ToText in its own type, without passing through the
// double that a Source returns.
std::string MonstersKilled() {
    return ToText(CurrentUser::main().kill_monster_count());
}

// The span between the first login and now, so it also grows while the game is closed.
std::string PlayTime() {
    return TimerText(TrueTime::Now() - CurrentUser::main().first_login_ticks());
}

// A Source accepts pointers to data members and to const methods of the engine alike, and widens
// int results to double, which is why the catalogue can pass either form directly. The engine is
// fetched inside the closure and not captured, so building the catalogue does not touch it.
AbilityText Line(AbilityTextID id, Form form, Source source) {
    return {id, [form, source = std::move(source)] { return form(source(Engine::main())); }};
}

}  // namespace

std::string AbilityText::Title() const {
    // The number of the id is part of the phrase key. Inserting or reordering values of
    // AbilityTextID would therefore put other titles on the lines unless the phrases move with
    // them.
    return Phrase(Format("profile/{0}/info", static_cast<int>(id)));
}

// Builds a new list at every call, but computes no figure: the sources run only when Text() is
// called. A caller may therefore keep the list and ask it again for fresh text.
std::vector<AbilityText> AbilityTextCatalogue() {
    using enum AbilityTextID;
    // The order of the entries is the order on the pages, so a new line belongs at its place in
    // its group and not simply at the end. The form belongs to the line and not to the parameter:
    // monster_hp_decrease_rate is shown with Percent for arts but with NegativePercent for
    // weapons. When adding a line, check the unit of its source first; engine members that hold
    // factors take Multiplier, while sums from Share are raw bonuses, in ten-thousandths if they
    // are rates and in plain units for levels, rounds and seconds.
    return {
        // The player.
        {stage, FurthestStage},
        Line(round, Plain, &Engine::MaxRoundInStage),
        {kill_monster, MonstersKilled},
        {play_time, PlayTime},
        Line(rir_level, Level, HeroLevel),
        Line(rir_max_level, Level, &Engine::max_level),

        // Battle.
        Line(damage, Big, AtHeroLevel(&Engine::GetDefaultAttack)),
        Line(critical_damage, Big, &Engine::default_critical_damage),
        Line(super_critical_damage, Big, &Engine::default_super_critical_damage),
        Line(level_attack, Big, AtHeroLevel(&Engine::GetLevelAttack)),
        Line(weapon_attack, RaisedRate, Share(SumWeapons, ParameterID::equip_attack_rate)),
        Line(extra_attack, RaisedRate, ExtraAttack),
        Line(core_attack, Multiplier, &Engine::core_attack_multiple),
        Line(hp, Big, &Engine::max_hp),
        Line(level_hp, Big, AtHeroLevel(&Engine::GetLevelHP)),
        Line(core_hp, Multiplier, &Engine::core_hp_multiple),
        Line(attack_speed, Big, &Engine::parameter_attack_speed),
        Line(move_speed, Big, &Engine::parameter_move_speed),
        Line(critical_rate, Percent, &Engine::CriticalRate),
        Line(critical_damage_rate, Percent, &Engine::parameter_critical_damage_rate),
        Line(super_critical_rate, Percent, &Engine::parameter_super_critical_rate),
        Line(super_critical_damage_rate, Percent, &Engine::parameter_super_critical_damage_rate),
        Line(monster_hp, Percent, &Engine::monster_hp_parameter),
        Line(boss_hp, Percent, &Engine::boss_hp_parameter),
        Line(skill_duration_time, InSeconds, &Engine::SkillDurationTime),
        Line(skill_cool_time, InSeconds, &Engine::SkillCoolTime),

        // Rewards and prices.
        Line(rir_levelup_price_rate, LoweredRate, &Engine::parameter_rir_levelup_price_decrease_rate),
        Line(workout_reward_rate, RaisedRate, &Engine::parameter_workout_reward_rate),
        Line(workout_upgrade_price_rate, LoweredRate, &Engine::parameter_workout_upgrade_price_rate),
        Line(workout_time_rate, NegatedWholeSeconds, &Engine::parameter_decrease_workout_time),
        Line(normal_round_game_money_rate, RaisedRate, &Engine::parameter_normal_round_game_money_rate),
        Line(normal_round_core_rate, RaisedRate, &Engine::parameter_normal_round_core_rate),
        Line(boss_round_game_money_rate, RaisedRate, &Engine::parameter_boss_round_game_money_rate),
        Line(boss_round_core_rate, Multiplier, &Engine::boss_round_core_rate),
        Line(mimic_appear_rate, Percent, &Engine::mimic_appear_rate),
        Line(mimic_game_money_rate, Multiplier, &Engine::mimic_game_money_rate),
        Line(mimic_core_rate, Multiplier, &Engine::mimic_core_rate),
        Line(game_money_jackpot_rate, Percent, &Engine::game_money_jackpot_rate),
        Line(core_jackpot_rate, Percent, &Engine::core_jackpot_rate),
        Line(ufo_jackpot_rate, Percent, &Engine::ufo_jackpot_rate),
        Line(defence_play_time, Clock, &Engine::DefenceTime),
        Line(special_dungeon_01_rate, Multiplier, &Engine::special_dungeon_01_gain_rate),
        Line(special_dungeon_02_rate, Multiplier, &Engine::special_dungeon_02_gain_rate),

        // Special modes.
        Line(brother_dungeon_play_time, Clock, &Engine::BrotherDungeonTime),
        Line(brother_dungeon_earning_weapon_upgrade, Percent, &Engine::parameter_earning_weapon_upgrade_rate),
        Line(brother_dungeon_monster_hp_rate, NegativePercent,
             &Engine::parameter_brother_dungeon_monster_hp_decrease_rate),
        Line(brother_dungeon_boss_appear_rate, Percent, &Engine::parameter_brother_appear_probability),
        Line(huge_boss_play_time, MoreSeconds, &Engine::parameter_hugeboss_add_time),
        Line(huge_boss_reward_rate, Percent, &Engine::parameter_huge_boss_reward_rate),
        Line(huge_boss_monster_hp_rate, NegativePercent, &Engine::parameter_hugeboss_hp_rate),

        // Weapons.
        Line(retention_weapon_attack, Percent, Share(SumHeldWeapons, ParameterID::equip_attack_rate)),
        Line(retention_weapon_hp, Percent, Share(SumHeldWeapons, ParameterID::extra_hp_rate)),
        Line(retention_weapon_critical_damage, Percent,
             Share(SumHeldWeapons, ParameterID::critical_damage_rate)),
        Line(retention_weapon_super_critical_damage, Percent,
             Share(SumHeldWeapons, ParameterID::super_critical_damage_rate)),
        Line(retention_weapon_rir_level, Plus, Share(SumHeldWeapons, ParameterID::extra_level)),
        Line(retention_weapon_rir_max_level, Plus,
             Share(SumHeldWeapons, ParameterID::extra_character_max_level)),
        Line(equip_weapon_attack, Percent, Share(SumEquippedWeapons, ParameterID::equip_attack_rate)),
        Line(equip_weapon_attack_speed, Big, Share(SumEquippedWeapons, ParameterID::attack_speed)),
        Line(equip_weapon_move_speed, Big, Share(SumEquippedWeapons, ParameterID::move_speed)),
        Line(equip_weapon_critical_rate, Percent,
             Share(SumEquippedWeapons, ParameterID::critical_probability)),
        Line(equip_weapon_super_critical_rate, Percent,
             Share(SumEquippedWeapons, ParameterID::super_critical_rate)),
        Line(maxup_weapon_attack, Percent, Share(SumMaxedUpWeapons, ParameterID::equip_attack_rate)),
        Line(maxup_weapon_attack_speed, Big, Share(SumMaxedUpWeapons, ParameterID::attack_speed)),
        Line(maxup_weapon_move_speed, Big, Share(SumMaxedUpWeapons, ParameterID::move_speed)),
        Line(maxup_weapon_hp, Percent, Share(SumMaxedUpWeapons, ParameterID::extra_hp_rate)),
        Line(maxup_weapon_critical_damage, Percent,
             Share(SumMaxedUpWeapons, ParameterID::critical_damage_rate)),
        Line(maxup_weapon_super_critical_damage, Percent,
             Share(SumMaxedUpWeapons, ParameterID::super_critical_damage_rate)),
        Line(maxup_weapon_rir_level, Plus, Share(SumMaxedUpWeapons, ParameterID::extra_level)),
        Line(maxup_weapon_rir_max_level, Plus,
             Share(SumMaxedUpWeapons, ParameterID::extra_character_max_level)),
        Line(maxup_weapon_monster_hp, NegativePercent,
             Share(SumMaxedUpWeapons, ParameterID::monster_hp_decrease_rate)),
        Line(maxup_weapon_boss_hp, NegativePercent,
             Share(SumMaxedUpWeapons, ParameterID::boss_hp_decrease_rate)),
        Line(proficiency_weapon_attack_rate, PlainMultiplier, &Engine::weapon_proficiency_attack_rate),
        Line(proficiency_knockback_rate, PlainPercent, &Engine::knockback_dodge_rate),

        // Arts.
        Line(art_rir_level, Plus, &Engine::art_content_level),
        Line(art_rir_levelup_price_rate, Percent,
             Share(SumArts, ParameterID::character_levelup_price_decrease_rate)),
        Line(art_decrease_round, Minus, Share(SumArts, ParameterID::decrease_normal_round_count)),
        Line(art_attack_rate, Percent, Share(SumArts, ParameterID::extra_attack_rate)),
        Line(art_attack_speed_rate, Big, Share(SumArts, ParameterID::attack_speed)),
        Line(art_move_speed_rate, Big, Share(SumArts, ParameterID::move_speed)),
        Line(art_monster_hp_rate, Percent, Share(SumArts, ParameterID::monster_hp_decrease_rate)),
        Line(art_boss_hp_rate, Percent, Share(SumArts, ParameterID::boss_hp_decrease_rate)),
        Line(art_monster_gain_gold_rate, Percent,
             Share(SumArts, ParameterID::normal_round_game_money_gain_rate)),
        Line(art_monster_gain_core_rate, Percent, Share(SumArts, ParameterID::normal_round_core_gain_rate)),
        Line(art_mimic_appear_rate, Percent, Share(SumArts, ParameterID::mimic_round_rate)),
        Line(art_mimic_gain_gold_rate, Percent,
             Share(SumArts, ParameterID::mimic_round_game_money_gain_rate)),
        Line(art_mimic_gain_core_rate, Percent, Share(SumArts, ParameterID::mimic_round_core_gain_rate)),
        Line(art_boss_gain_gold_rate, Percent, Share(SumArts, ParameterID::boss_round_game_money_gain_rate)),
        Line(art_boss_gain_core_rate, Percent, Share(SumArts, ParameterID::boss_round_core_gain_rate)),
        Line(art_hp, Percent, Share(SumArts, ParameterID::extra_hp_rate)),
        Line(art_ufo_jackpot_rate, Percent, Share(SumArts, ParameterID::special_reward_jackpot_probability)),
        Line(art_workout_reward_rate, Percent, Share(SumArts, ParameterID::exercise_reward_increase_rate)),
        Line(art_workout_levelup_price_rate, Percent,
             Share(SumArts, ParameterID::exercise_reinforce_price_decrease_rate)),
        Line(art_workout_time_rate, FewerSeconds, Share(SumArts, ParameterID::decrease_exercise_time)),
        Line(art_critical_rate, Percent, Share(SumArts, ParameterID::critical_probability)),
        Line(art_critical_damage_rate, Percent, Share(SumArts, ParameterID::critical_damage_rate)),
        Line(art_skill_duration_time_rate, Percent, Share(SumArts, ParameterID::active_skill_time_rate)),
        Line(art_skill_cool_time_rate, Percent, Share(SumArts, ParameterID::active_skill_cooltime_rate)),
        Line(art_gold_jackpot_rate, Percent, Share(SumArts, ParameterID::game_money_10_multiple_probability)),
        Line(art_core_jackpot_rate, Percent, Share(SumArts, ParameterID::core_10_multiple_probability)),
        Line(art_super_critical_rate, Percent, Share(SumArts, ParameterID::super_critical_rate)),
        Line(art_super_critical_damage_rate, Percent,
             Share(SumArts, ParameterID::super_critical_damage_rate)),

        // Costumes.
        Line(costume_critical_rate, Percent, Share(SumCostumes, ParameterID::critical_probability)),
        Line(costume_super_critical_rate, Percent, Share(SumCostumes, ParameterID::super_critical_rate)),
        Line(costume_critical_damage_rate, Percent, Share(SumCostumes, ParameterID::critical_damage_rate)),
        Line(costume_super_critical_damage_rate, Percent,
             Share(SumCostumes, ParameterID::super_critical_damage_rate)),
        Line(costume_rir_levelup_price_rate, Percent,
             Share(SumCostumes, ParameterID::character_levelup_price_decrease_rate)),
        Line(costume_monster_gain_gold_rate, Percent,
             Share(SumCostumes, ParameterID::normal_round_game_money_gain_rate)),
        Line(costume_monster_gain_core_rate, Percent,
             Share(SumCostumes, ParameterID::normal_round_core_gain_rate)),
        Line(costume_mimic_gain_gold_rate, Percent,
             Share(SumCostumes, ParameterID::mimic_round_game_money_gain_rate)),
        Line(costume_mimic_gain_core_rate, Percent,
             Share(SumCostumes, ParameterID::mimic_round_core_gain_rate)),
        Line(costume_boss_gain_gold_rate, Percent,
             Share(SumCostumes, ParameterID::boss_round_game_money_gain_rate)),
        Line(costume_boss_gain_core_rate, Percent,
             Share(SumCostumes, ParameterID::boss_round_core_gain_rate)),
        Line(costume_workout_levelup_price_rate, Percent,
             Share(SumCostumes, ParameterID::exercise_reinforce_price_decrease_rate)),
        Line(costume_workout_reward_rate, Percent,
             Share(SumCostumes, ParameterID::exercise_reward_increase_rate)),
        Line(costume_workout_time_rate, FewerSeconds,
             Share(SumCostumes, ParameterID::decrease_exercise_time)),
        Line(costume_gold_jackpot_rate, Percent,
             Share(SumCostumes, ParameterID::game_money_10_multiple_probability)),
        Line(costume_core_jackpot_rate, Percent,
             Share(SumCostumes, ParameterID::core_10_multiple_probability)),
        Line(costume_ufo_jackpot_rate, Percent,
             Share(SumCostumes, ParameterID::special_reward_jackpot_probability)),

        // All weapons together.
        Line(all_weapon_rir_level, Plus, Share(SumWeapons, ParameterID::extra_level)),
        Line(all_weapon_rir_max_level, Plus, Share(SumWeapons, ParameterID::extra_character_max_level)),
        Line(all_weapon_attack, Percent, Share(SumWeapons, ParameterID::equip_attack_rate)),
        Line(all_weapon_attack_speed, Big, Share(SumWeapons, ParameterID::attack_speed)),
        Line(all_weapon_move_speed, Big, Share(SumWeapons, ParameterID::move_speed)),
        Line(all_weapon_hp, Percent, Share(SumWeapons, ParameterID::extra_hp_rate)),
        Line(all_weapon_critical_rate, Percent, Share(SumWeapons, ParameterID::critical_probability)),
        Line(all_weapon_super_critical_rate, Percent, Share(SumWeapons, ParameterID::super_critical_rate)),
        Line(all_weapon_critical_damage, Percent, Share(SumWeapons, ParameterID::critical_damage_rate)),
        Line(all_weapon_super_critical_damage, Percent,
             Share(SumWeapons, ParameterID::super_critical_damage_rate)),
        Line(all_weapon_monster_hp, NegativePercent,
             Share(SumWeapons, ParameterID::monster_hp_decrease_rate)),
        Line(all_weapon_boss_hp, NegativePercent, Share(SumWeapons, ParameterID::boss_hp_decrease_rate)),
        Line(all_proficiency_weapon_attack_rate, PlainMultiplier, &Engine::weapon_proficiency_attack_rate),
        Line(all_proficiency_knockback_rate, PlainPercent, &Engine::knockback_dodge_rate),

        // Ultra-critical hits.
        Line(weapon_ultra_critical_damage, Big, &Engine::default_ultra_critical_damage),
        Line(weapon_ultra_critical_rate, Percent, &Engine::parameter_ultra_critical_rate),
        Line(weapon_ultra_critical_damage_rate, Percent, &Engine::parameter_ultra_critical_damage_rate),
        Line(equip_weapon_ultra_critical_rate, Percent,
             Share(SumEquippedWeapons, ParameterID::ultra_critical_rate)),
        Line(retention_weapon_ultra_critical_damage_rate, Percent,
             Share(SumHeldWeapons, ParameterID::ultra_critical_damage_rate)),
        Line(maxup_weapon_ultra_critical_damage_rate, Percent,
             Share(SumMaxedUpWeapons, ParameterID::ultra_critical_damage_rate)),
    };
}

}  // namespace ember
