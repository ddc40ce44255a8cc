/*
 * Turns spare copies of a weapon into goods for whetstones. ConvertCopies cuts the request to what
 * the spare copies allow, prices that number through ConversionOf, and passes the exchange to
 * Spend as a callback, so that payment and exchange go together. Quests, sounds and logs follow
 * only once Spend has succeeded.
 */
#include "game/equipment/conversion.h"

#include <algorithm>

#include "game/core/audio_assistant.h"
#include "game/equipment/copies_shortage.h"
#include "game/equipment/gear.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"

namespace ember {
namespace {

// Called after the exchange, so the keep_ figures are what is left and the use_ figure for copies
// is what went.
void Report(const WeaponItem& weapon, const Conversion& made, int copies_used) {
    Online::FALog("weapon_mix", {{std::to_string(weapon.id), 1}});
    LogWithLevels("log_weapon_mix", {{"weapon_id", weapon.id},
                                     {"keep_weapon", weapon.real_count()},
                                     {"use_weapon", copies_used},
                                     {"goods_id", static_cast<int>(made.goods)},
                                     {"keep_goods", CurrentUser::main()[made.goods]},
                                     {"use_goods", made.amount}});
}

}  // namespace

int ConversionsAvailable(const WeaponItem& weapon) {
    const int batch = weapon.weapon_design().mix_count;
    // Whole batches only: 7 spare copies at a mix_count of 3 give 2, and one copy stays over. The
    // test on batch also prevents a division by zero.
    return batch > 0 ? weapon.count() / batch : 0;
}

Conversion ConversionOf(const WeaponItem& weapon, int batches) {
    const WeaponDesign& row = weapon.weapon_design();
    const auto goods = static_cast<ItemID>(row.synthesis_reward_id);
    // In doubles, since a heap of batches times the row's amounts outgrows an int.
    const double n = std::max(0, batches);
    // A negative number of batches has become 0 by here, so neither the goods nor the price can
    // turn negative through it.
    return {goods, n * row.synthesis_reward_count,
            PriceIn(ItemID::weapon_upgrade, n * row.item_upgrade_price)};
}

bool ConvertCopies(WeaponItem& weapon, int batches) {
    const int n = std::min(batches, ConversionsAvailable(weapon));
    const Conversion made = ConversionOf(weapon, n);
    // The price of no batch is 0, so whetstones are asked for first, as the button shows them.
    if (!CheckPrices({made.price})) return false;
    if (n <= 0) {
        ShowShortOfCopies(Gear::Of(weapon), CopiesFor::conversion);
        return false;
    }
    const int copies_used = n * weapon.weapon_design().mix_count;
    const auto apply = [&] {
        // Taken from real_count, while the number of batches came from count, the spare copies.
        weapon.set_real_count(weapon.real_count() - copies_used);
        CurrentUser::main().Add(made.goods, made.amount);
    };
    if (!Spend({made.price}, apply, {PlayerTable::user_weapon})) return false;

    // Quests advance by batches, not by copies: 2 batches of 3 count as 2.
    QuestAssistant::Refresh(n, NewbieType::synthesis_weapon, weapon.id);
    QuestAssistant::Refresh(n, {QuestID::weapon_synthesis, QuestID::daily_synthesis_weapon});
    PlaySound("weapon_synthesis");
    PlaySound("voice_weapon_synthesis");
    Report(weapon, made, copies_used);
    return true;
}

}  // namespace ember
