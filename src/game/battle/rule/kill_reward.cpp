/*
 * Pays out one kill on the selected stage. Experience and best gains are committed first, then the
 * stage's reward lines and the cores are scaled by the kind of monster and sent through one
 * payment path: credited directly, or shown as drops. A stage drop, if one comes up, is committed
 * on its own after that. The stage's reward row is the key to all of it: without one the kill pays
 * nothing.
 */
#include "game/battle/rule/kill_reward.h"

#include <algorithm>

#include "game/battle/effects/drop_item_effect.h"
#include "game/battle/effects/saving_man.h"
#include "game/core/audio_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/data/stage_drop.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/stage_position.h"

namespace ember {
namespace {

// The last goods id that gets a drop effect: 10100 still shows one, while 10101 is credited with
// the sound alone.
constexpr int kLastItemWithDrop = 10100;

double ScaledReward(double amount, MonsterType type) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    if (type == MonsterType::mimic) return ability.GetMimicRoundGameMoney(amount);
    if (type == MonsterType::boss) return ability.GetBossRoundGameMoney(amount);
    return ability.GetNormalRoundGameMoney(amount);
}

// Only a normal kill depends on the stage, through its core range and the player's stage number.
// Boss and mimic cores come from the abilities alone.
double CoreReward(const StageSettingDesign& stage, MonsterType type) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    if (type == MonsterType::mimic) return ability.GetMimicRoundCore();
    if (type == MonsterType::boss) return ability.GetBossRoundCore();
    return ability.GetNormalRoundCore(CurrentUser::main().stage_number(), stage.normal_reward_core_min,
                                      stage.normal_reward_core_max);
}

// What a normal kill adds to the best gains: the largest of its scaled reward lines, whatever their item, as
// the gold, and its cores. A boss or a mimic adds nothing.
void RaiseBestGains(const RewardDesign& reward, const StageSettingDesign& stage, MonsterType type) {
    if (type == MonsterType::mimic || type == MonsterType::boss) return;
    const AbilityAssistant& ability = AbilityAssistant::main();
    CurrentUser& user = CurrentUser::main();
    // The maximum is kept, not the sum: lines that scale to 30 and 50 give 50.
    double gold = 0;
    for (const auto& [item, amount] : reward.GetReward())
        gold = std::max(gold, ability.NormalRoundGold(amount));
    user.RaiseBestGains(gold, ability.NormalRoundCores(user.stage_number(), stage.normal_reward_core_min,
                                                       stage.normal_reward_core_max));
}

// The commit comes before the effect and the sound, so a change that is refused shows and plays
// nothing.
void PayStageDrop(const StageProbabilityDesign& drop, Vec2 top, Vec2 feet) {
    if (drop.reward_kind == RewardKind::weapon) {
        const RewardItem copies{drop.link_goods_id, static_cast<double>(drop.count), RewardType::weapon};
        if (!Commit({.kind = ChangeKind::income, .goods = {copies}, .found = true})) return;
    } else {
        const ItemID item{drop.link_goods_id};
        if (!Commit(
                {.kind = ChangeKind::income, .goods = {RewardItem::Goods(item, drop.count)}, .found = true}))
            return;
        // The goods are already credited by the commit above, so this drop passes false, where the
        // unpaid drops of PayKillReward pass true.
        if (drop.link_goods_id <= kLastItemWithDrop) DropItemEffect::Show(top, feet, item, drop.count, false);
    }
    PlaySound("random_reward");
}

}  // namespace

void PayKillReward(const Monster& monster, MonsterType type, Payment payment) {
    const StageSettingDesign& stage = SelectedStage();
    const RewardDesign* reward = ChartAssistant::main().reward.Find(stage.normal_reward_id);
    // Leaving here also skips the cores, the effects and the stage drop.
    if (!reward) return;
    // Experience and best gains share one change. The best gains are taken without the saucer
    // bonus that is worked out below.
    Commit({.kind = ChangeKind::income, .apply = [&] {
                CurrentUser::main().GainExp(reward->exp);
                RaiseBestGains(*reward, stage, type);
            }});

    const Vec2 top = monster.top->WorldPosition();
    const Vec2 feet = monster.object().WorldPosition();
    const auto pay = [&](ItemID item, double amount) {
        if (payment == Payment::at_once) return Loot(item, amount).Credit();
        DropItemEffect::Show(top, feet, item, amount, true);
    };
    // Holding at least one auto_ufo doubles the pay; three of them still give 2, not more.
    const double saucer_bonus = CurrentUser::main()[ItemID::auto_ufo] > 0 ? 2 : 1;
    for (const auto& [item, amount] : reward->GetReward()) {
        // The bonus comes on top of the scaling and is for game_money only: an amount scaled to
        // 150 becomes 300, while other items in the row keep their scaled amount. Cores get the
        // bonus separately below.
        const double bonus = item == ItemID::game_money ? saucer_bonus : 1;
        pay(item, ScaledReward(amount, type) * bonus);
    }
    pay(ItemID::core, CoreReward(stage, type) * saucer_bonus);
    SavingMan::Show(feet);
    // This goes straight to a commit whatever the payment is, so a stage drop does not wait to be
    // collected.
    if (const StageProbabilityDesign* drop = GetStageProbability()) PayStageDrop(*drop, top, feet);
}

}  // namespace ember
