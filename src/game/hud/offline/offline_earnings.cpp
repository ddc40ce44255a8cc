/*
 * Turns time away into kills, and kills into rewards. OfflineKills divides a duration by a time
 * taken from the default_value table, and RollOfflineRewards plays the kills one by one with the
 * rows of the player's real chapter. Missing or unusable rows give no value instead of zero, which
 * lets the caller tell them from a short absence and keep the stored time.
 */
#include "game/hud/offline/offline_earnings.h"

#include <algorithm>

#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/data/stage_drop.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// Value types of the default_value table.
constexpr int kSecondsPerKill = 3;
constexpr int kMostSecondsPaid = 4;

const DefaultValueDesign* FindSetting(int type) {
    return ChartAssistant::main().default_value.FindIf(
        [type](const DefaultValueDesign& row) { return row.value_type == type; });
}

}  // namespace

void AddTimeAway(std::int64_t seconds) {
    CurrentUser& user = CurrentUser::main();
    user.set_acc_offline_bonus_ticks(user.acc_offline_bonus_ticks() + seconds * kTicksPerSecond);
}

std::optional<int> OfflineKills(Ticks duration) {
    const DefaultValueDesign* per_kill = FindSetting(kSecondsPerKill);
    const DefaultValueDesign* most = FindSetting(kMostSecondsPaid);
    // The time per kill is a divisor and so must be above zero; a longest time of zero is allowed
    // and gives no kills.
    if (!per_kill || !most || per_kill->set_time <= 0 || most->set_time < 0) return std::nullopt;

    const auto seconds =
        static_cast<float>(static_cast<double>(std::max<Ticks>(0, duration)) / kTicksPerSecond);
    // With 100 seconds away, a limit of 60 and 5 seconds per kill, this gives 60 / 5 = 12 kills.
    return Saturate(std::min(seconds, static_cast<float>(most->set_time)) /
                    static_cast<float>(per_kill->set_time));
}

std::optional<OfflineRewards> RollOfflineRewards(int kills) {
    const CurrentUser& user = CurrentUser::main();
    const ChartAssistant& charts = ChartAssistant::main();
    const StageSettingDesign* stage = charts.stage_setting.Find(user.real_chapter());
    // A reward is found only through a stage row, so the test below covers both pointers and the
    // loop may use the stage.
    const RewardDesign* reward = stage ? charts.reward.Find(stage->normal_reward_id) : nullptr;
    if (!reward) return std::nullopt;

    const AbilityAssistant& ability = AbilityAssistant::main();
    const auto goods = reward->GetReward();
    const int stage_number = user.real_stage_number();
    OfflineRewards result;
    for (int kill = 0; kill < kills; ++kill) {
        for (const auto& [id, amount] : goods) {
            AddReward(result.goods, RewardItem::Goods(id, ability.GetNormalRoundGameMoney(amount)));
            // This is the largest gain of a single line, not a sum over the kills.
            result.best_gold = std::max(result.best_gold, ability.NormalRoundGold(amount));
        }
        const double cores = ability.GetNormalRoundCore(stage_number, stage->normal_reward_core_min,
                                                        stage->normal_reward_core_max);
        AddReward(result.goods, RewardItem::Goods(ItemID::core, cores));
        result.best_cores = ability.NormalRoundCores(stage_number, stage->normal_reward_core_min,
                                                     stage->normal_reward_core_max);
        if (const StageProbabilityDesign* drop = GetStageProbability()) {
            AddReward(result.goods, RewardItem::Of(drop->link_goods_id, drop->count));
        }
    }
    return result;
}

}  // namespace ember
