/*
 * Decides which core step comes next, prices it, works out the growth it would bring and buys it.
 * OfferedCoreStep compares the player's core and limit break levels with the chart, and
 * BuyCoreStep accepts only the step it names. Levels are read from the current user on each call,
 * so results change as soon as a step is bought.
 */
#include "game/growth/core/core_steps.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

const CharacterUpgradeDesign& CoreRow(int level) {
    return RowOrBlank(ChartAssistant::main().character_upgrade, level);
}

const CharacterMaxUpDesign& MaxupRow(int level) {
    return RowOrBlank(ChartAssistant::main().character_maxup, level);
}

const CharacterUpgradeDesign& NextCoreRow() {
    // The cap keeps the lookup on the last row once no further level exists.
    return CoreRow(std::min(CurrentUser::main().core_level() + 1, CoreMaxLevel()));
}

// The multiples are summed in single precision, as the engine sums them, and never shrink below 1.
double Multiple(float sum) {
    return std::max(1.0f, sum);
}

// Call this after the purchase, as it logs the raised level and the coins left. `paid` must hold
// one price for a level and two for a limit break, because the indices are not checked.
void Report(CoreStep step, const std::vector<Price>& paid) {
    CurrentUser& user = CurrentUser::main();
    if (step == CoreStep::levelup) {
        Online::FALog("core_lvup", {{std::to_string(user.core_level()), 1}});
        LogWithLevels("log_core_upgrade", {{"core_lv", user.core_level()},
                                           {"keep_sp_coin01", user[ItemID::special_dungeon_01]},
                                           {"use_sp_coin01", paid[0].amount}});
        return;
    }
    Online::FALog("core_maxup", {{std::to_string(user.core_maxup_level()), 1}});
    LogWithLevels("log_core_upgrade", {{"core_maxup_lv", user.core_maxup_level()},
                                       {"keep_sp_coin01", user[ItemID::special_dungeon_01]},
                                       {"keep_sp_coin02", user[ItemID::special_dungeon_02]},
                                       {"use_sp_coin01", paid[0].amount},
                                       {"use_sp_coin02", paid[1].amount}});
}

}  // namespace

int CoreMaxLevel() {
    // Levels count from 0, so 101 rows make 100 the last level. An empty chart gives -1, and level
    // 0 then already counts as the last.
    return static_cast<int>(ChartAssistant::main().character_upgrade.size()) - 1;
}

CoreStep OfferedCoreStep() {
    const CurrentUser& user = CurrentUser::main();
    if (user.core_level() >= CoreMaxLevel()) return CoreStep::max;
    // If the next level's row asks for limit break 2 and the player has 2, the level is offered;
    // if it asks for 3, the limit break has to come first.
    return user.core_maxup_level() == NextCoreRow().link_maxup_level ? CoreStep::levelup : CoreStep::maxup;
}

std::vector<Price> CoreStepPrices(CoreStep step) {
    const CurrentUser& user = CurrentUser::main();
    switch (step) {
        case CoreStep::levelup:
            // The price stands on the row of the level being left: going from 4 to 5 costs what
            // row 4 says, although the multiples gained are those of row 5.
            return {PriceIn(ItemID::special_dungeon_01, CoreRow(user.core_level()).special_coin_01)};
        case CoreStep::maxup: {
            const CharacterMaxUpDesign& row = MaxupRow(user.core_maxup_level());
            return {PriceIn(ItemID::special_dungeon_01, row.special_coin_01),
                    PriceIn(ItemID::special_dungeon_02, row.special_coin_02)};
        }
        case CoreStep::max:
            break;
    }
    return {};
}

bool CanBuyCoreStep(CoreStep step) {
    const std::vector<Price> prices = CoreStepPrices(step);
    // all_of is true for an empty list, so without the first test the last level, which has no
    // price, would count as payable.
    return !prices.empty() && std::ranges::all_of(prices, &Price::CanBePaid);
}

CoreGrowth CoreGrowthAfter(CoreStep step) {
    const CurrentUser& user = CurrentUser::main();
    const AbilityAssistant& ability = AbilityAssistant::main();
    const double attack = ability.GetDefaultAttack(user.total_rir_level());
    const double hp = ability.max_hp;
    if (step == CoreStep::max) return {attack, hp};

    const bool level = step == CoreStep::levelup;
    const float core_attack =
        level ? NextCoreRow().attack_multiple : CoreRow(user.core_level()).attack_multiple;
    const float core_hp = level ? NextCoreRow().hp_multiple : CoreRow(user.core_level()).hp_multiple;
    // A level keeps the present limit break row and moves to the next core row; a limit break
    // keeps the core row and takes the break that the next level asks for.
    const CharacterMaxUpDesign& maxup =
        MaxupRow(level ? user.core_maxup_level() : NextCoreRow().link_maxup_level);
    const auto proficiency = static_cast<float>(ability.weapon_proficiency_attack_rate);
    const auto tier_attack = static_cast<float>(ability.tier_attack_rate);
    const auto tier_hp = static_cast<float>(ability.tier_hp_rate);
    // The present multiple is divided out before the new one is applied. With attack 300, a
    // present multiple of 1.5 and a new sum of 1.8, the result is 300 / 1.5 * 1.8 = 360. Weapon
    // proficiency counts towards attack only.
    return {attack / ability.core_attack_multiple() *
                Multiple(core_attack + maxup.attack_multiple + proficiency + tier_attack),
            hp / ability.core_hp_multiple() * Multiple(core_hp + maxup.hp_multiple + tier_hp)};
}

bool BuyCoreStep(CoreStep step) {
    if (step == CoreStep::max || step != OfferedCoreStep()) return false;
    CurrentUser& user = CurrentUser::main();
    // Prices depend on the levels, so they are fetched before `raise` runs. Fetched afterwards,
    // they would belong to a later step, and Report would log an amount that was not paid.
    const std::vector<Price> prices = CoreStepPrices(step);
    const bool level = step == CoreStep::levelup;
    const auto raise = [&] {
        if (level) {
            user.set_core_level(user.core_level() + 1);
        } else {
            user.set_core_maxup_level(user.core_maxup_level() + 1);
        }
    };
    if (!Spend(prices, raise, {PlayerTable::user_profile})) return false;

    PlaySound(level ? "core_levelup" : "core_maxup");
    PlaySound(level ? "voice_core_levelup" : "voice_core_maxup");
    QuestAssistant::Refresh(1, {level ? QuestID::rir_core_upgrade : QuestID::rir_maxup_upgrade});
    QuestAssistant::Refresh(1, NewbieType::levelup_core);
    Report(step, prices);
    Project::on_complete_tutorial.Raise();
    return true;
}

}  // namespace ember
