/*
 * Works out what a drawn saucer row pays, and collects it without a page. Roll reads the row,
 * fixes the amount and rolls the jackpot once; later steps only multiply that result, so one
 * SpecialReward must be kept from payment to log.
 */
#include "game/shop/special_reward/special_reward.h"

#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/server/current_user.h"
#include "game/server/row.h"
#include "game/shop/entry.h"

namespace ember {
namespace {

constexpr int kTypeWithAds = 2;
constexpr int kKindFixed = 1;
constexpr int kKindGold = 2;

// A fixed kind takes its count from the row. Gold scales with the best gold gain, and any other
// kind with the best core gain: a multiple of 2.5 on a gain of 1000 pays 2500.
double AmountOf(const Row& drawn) {
    const int kind = drawn.At("sp_reward_kind").Int();
    if (kind == kKindFixed) return drawn.At("reward_count").Int();
    const CurrentUser& user = CurrentUser::main();
    const auto multiple = static_cast<float>(drawn.At("reward_multiple").Double());
    return multiple * (kind == kKindGold ? user.best_gain_gold() : user.best_gain_core());
}

}  // namespace

SpecialReward SpecialReward::Roll(const Row& drawn) {
    return {.sp_reward_id = drawn.At("sp_reward_id").Int(),
            .item_id = ItemID{drawn.At("link_goods").Int()},
            .reward_count = AmountOf(drawn) * (AbilityAssistant::main().RollUfoJackpot() ? 2 : 1),
            .offers_ads = drawn.At("sp_reward_type").Int() == kTypeWithAds};
}

void SpecialReward::LogClaim(AdFlag flag) const {
    LogWithLevels("log_sp_reward_get", {{"get_id", sp_reward_id}, {"ad_flag", static_cast<int>(flag)}});
}

void CollectSpecialReward(const Row& drawn) {
    const SpecialReward reward = SpecialReward::Roll(drawn);
    // Comes on top of the jackpot: 2500 becomes 5000 with the jackpot and 10000 here.
    const RewardItem line = reward.Line(CurrentUser::main().remove_ads() ? 2 : 1);
    if (!Commit({.goods = {line}, .found = true})) return;
    reward.LogClaim(SpecialReward::AdFlag::automatic);
}

}  // namespace ember
