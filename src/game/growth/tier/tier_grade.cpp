/*
 * Raises the tier grade for medals and single tier abilities for feathers. Both raises keep the
 * same order: take the price, let CheckPrices look at the balance, test the rules, then have Spend
 * take the payment and apply the change through a callback. A refusal on the way returns false.
 */
#include "game/growth/tier/tier_grade.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/tier_items.h"
#include "game/server/current_user.h"

namespace ember {

Price TierGradePrice() {
    return PriceIn(ItemID::medal, CurrentUser::main().tier().design().goods_count);
}

bool RaiseTierGrade(int grade) {
    CurrentUser& user = CurrentUser::main();
    TierupItem& tier = user.tier();
    // Taken before the rise, because the price comes from the design of the tier as it stands and
    // the log needs what was paid.
    const Price price = TierGradePrice();
    // The medals are looked at first, so that a row further down also says what is short.
    if (!CheckPrices({price})) return false;
    // With grade 3 held, only the row of grade 4 passes. The row number is just a check: the rise
    // itself counts from the held grade.
    if (grade != tier.grade() + 1 || !tier.upgradde_able()) return false;
    const auto rise = [&] { tier.set_grade(std::min(tier.grade() + 1, TierupItem::max_grade())); };
    if (!Spend({price}, rise, {PlayerTable::user_tier})) return false;

    QuestAssistant::Refresh(1, NewbieType::tierup);
    LogWithLevels(
        "log_tier_up",
        {{"stat_lv", tier.grade()}, {"keep_coin", user[ItemID::medal]}, {"use_coin", price.amount}});
    return true;
}

Price TierAbilityPrice(const TierupAbilityItem& ability) {
    return PriceIn(ItemID::feather, ability.price());
}

bool TierAbilityCanRise(const TierupAbilityItem& ability) {
    return !ability.is_max() && ability.upgrade_able();
}

bool RaiseTierAbility(int id) {
    TierupAbilityItem* ability = CurrentUser::main().tier_ability.Find(id);
    if (!ability) return false;
    const Price price = TierAbilityPrice(*ability);
    if (!CheckPrices({price})) return false;
    // An ability at its own cap would take the feathers and stay where it is.
    if (!TierAbilityCanRise(*ability)) return false;
    const auto rise = [&] {
        ability->set_level(std::min(ability->level() + 1, ability->design().max_level));
    };
    if (!Spend({price}, rise, {PlayerTable::user_tier})) return false;
    PlaySound("rir_levelup");
    return true;
}

}  // namespace ember
