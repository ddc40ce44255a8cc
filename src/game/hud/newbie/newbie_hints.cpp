/*
 * Builds the table that ties kinds of beginner step to the action that opens the matching place.
 * Upgrade, Tab and Weapon make hints that carry a fixed tab, and the other entries are lambdas
 * written in place. The step itself arrives only when a hint is called, so one entry serves all
 * steps of its kind, each with its own link_id.
 */
#include "game/hud/newbie/newbie_hints.h"

#include "game/core/project.h"
#include "game/equipment/entry.h"
#include "game/gacha/entry.h"
#include "game/growth/entry.h"
#include "game/hud/entry.h"
#include "game/hud/widgets/buff_indicator.h"
#include "game/modes/entry.h"

namespace ember {
namespace {

// The detail page's tabs, as the equipment's entry numbers them.
enum class WeaponTab { ability = 0, synthesis = 1, decomposition = 2 };

NewbieHint Upgrade(UpgradeTab tab) {
    return [tab](const NewbieDesign&) { ShowUpgradeTab(tab); };
}

NewbieHint Tab(MainTab tab) {
    return [tab](const NewbieDesign&) { SwitchMainTab(tab); };
}

// Only the tab is fixed here, and it is passed on as its number: Weapon(WeaponTab::synthesis)
// sends 1 along with the step's link_id.
NewbieHint Weapon(WeaponTab tab) {
    return [tab](const NewbieDesign& step) { ShowWeaponInEquipment(step.link_id, static_cast<int>(tab)); };
}

}  // namespace

// Each call builds a new map, which the caller keeps. A missing entry has a meaning:
// NewbieIndicator then shows no shortcut for the step.
std::map<NewbieType, NewbieHint> NewbieHints() {
    using enum NewbieType;
    // The defence_kill_count entry passes link_id less one, so a step with link_id 1 opens the
    // defence at 0.
    return {
        {rir_level_up, Upgrade(UpgradeTab::levelup)},
        {purchased_art, Upgrade(UpgradeTab::art)},
        {levelup_core, Upgrade(UpgradeTab::core)},
        {levelup_skill, Upgrade(UpgradeTab::skill)},
        {levelup_workout, Tab(MainTab::workout)},
        {open_box, [](const NewbieDesign&) { ShowBoxes(); }},
        {gacha_weapon,
         [](const NewbieDesign&) {
             OpenGacha();
             Project::on_complete_tutorial.Raise();
         }},
        {levelup_weapon, Tab(MainTab::equipment)},
        {levelup_costume, [](const NewbieDesign& step) { ShowCostume(step.link_id); }},
        {ads_buff, [](const NewbieDesign&) { ShowBuffHint(); }},
        {play_defence, [](const NewbieDesign&) { OpenDefence(); }},
        {equip_weapon, Weapon(WeaponTab::ability)},
        {decompose_weapon, Weapon(WeaponTab::decomposition)},
        {synthesis_weapon, Weapon(WeaponTab::synthesis)},
        {specific_levelup_weapon, Weapon(WeaponTab::ability)},
        {maxup_weapon, Weapon(WeaponTab::ability)},
        {proficiency_weapon, [](const NewbieDesign&) { ShowWeaponMastery(); }},
        {tierup, [](const NewbieDesign&) { ShowTierUpgrade(); }},
        {defence_kill_count, [](const NewbieDesign& step) { OpenDefenceAt(step.link_id - 1); }},
        {brother_kill_count, [](const NewbieDesign&) { OpenBrotherDungeon(); }},
        {complete_hugeboss, [](const NewbieDesign&) { OpenHugeBoss(); }},
        {attend_contest, [](const NewbieDesign&) { ShowContests(); }},
    };
}

}  // namespace ember
