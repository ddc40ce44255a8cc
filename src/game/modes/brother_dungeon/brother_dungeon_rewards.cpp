#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"

#include <algorithm>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/server/current_user.h"

namespace ember {

const BrotherDungeonMonstersDesign* BrotherDungeonRow(int kills) {
    const auto rows = ChartAssistant::main().brother_dungeon_monsters.rows();
    if (rows.empty()) return nullptr;
    const auto last = static_cast<int>(rows.size()) - 1;
    return &rows[static_cast<std::size_t>(std::clamp(kills, 0, last))];
}

BrotherDungeonGain AddKillReward(BrotherDungeonStatistic& run, const BrotherDungeonMonstersDesign& row,
                                 bool brother) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    BrotherDungeonGain gain{.whetstones = ability.EarningWeaponUpgradeRate() * row.reward_count_01};
    run.upgrade_weapon_reward_count += gain.whetstones;
    if (brother) {
        gain.crystal = row.reward_id_02;
        gain.crystals = ability.EarningWeaponMaxUpRate() * row.reward_count_02;
        run.Set(gain.crystal, run[gain.crystal] + gain.crystals);
    }
    return gain;
}

void CreditRun(const BrotherDungeonStatistic& run) {
    CurrentUser& user = CurrentUser::main();
    user.Add(ItemID::weapon_upgrade, run.upgrade_weapon_reward_count);
    for (const auto& [crystal, amount] : run.maxup_weapon_rewards) user.Add(crystal, amount);
}

LogParameters PaidGoods(const BrotherDungeonStatistic& run) {
    CurrentUser& user = CurrentUser::main();
    std::string kept;
    std::string gained;
    for (int id = static_cast<int>(ItemID::maxup_01); id <= static_cast<int>(ItemID::maxup_10); ++id) {
        const ItemID crystal{id};
        const double paid = run[crystal];
        kept += Format("{0},", user[crystal] - paid);
        gained += Format("{0},", paid);
    }
    kept.pop_back();
    gained.pop_back();
    return {{"keep_kill_goods", user[ItemID::weapon_upgrade] - run.upgrade_weapon_reward_count},
            {"keep_bro_goods", kept},
            {"get_kill_goods", run.upgrade_weapon_reward_count},
            {"get_bro_goods", gained}};
}

}  // namespace ember
