/*
 * Prices and carries out the two paid steps of a weapon, a level and a limit-break. Both run the
 * same way: the check refuses a step that is not on offer, the pair of prices is read, and Buy
 * hands Spend the payment together with the change to the weapon. Sounds, quest progress, the hero
 * level recount and the analytics follow only once Buy has given true.
 */
#include "game/equipment/weapon_upgrades.h"

#include "game/core/audio_assistant.h"
#include "game/core/project.h"
#include "game/equipment/detail/weapon_upgrade_page.h"
#include "game/equipment/gear.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/economy/prices.h"
#include "game/items/quest_assistant.h"
#include "game/items/row_lookup.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"
#include "game/server/online.h"
#include "game/shop/entry.h"

namespace ember {
namespace {

// An amount of kUnaffordable or more counts as a price that is not known, and one such entry takes
// the step off offer.
bool AreKnown(const WeaponPrices& prices) {
    return prices[0].amount < kUnaffordable && prices[1].amount < kUnaffordable;
}

bool Buy(const WeaponPrices& prices, const std::function<void()>& apply) {
    std::vector<Price> due(prices.begin(), prices.end());
    // Prices of 0 or less are dropped before Spend sees them, and the rest keep their order:
    // amounts of 300 and 0 leave a single price of 300.
    std::erase_if(due, [](const Price& price) { return price.amount <= 0; });
    return Spend(due, apply, {PlayerTable::user_weapon});
}

// Called after Buy has succeeded, so the keep_ values are what the player has left, while the use_
// values come from the pair that was charged. A second price of 0, which Buy dropped, is still
// logged as 0.
void Report(const std::string& event, const std::string& log_event, const WeaponItem& weapon,
            const AnalyticsParameter& step, const WeaponPrices& paid) {
    CurrentUser& user = CurrentUser::main();
    Online::FALog(event, {{std::to_string(weapon.id), 1}});
    LogWithLevels(log_event, {{"weapon_id", weapon.id},
                              step,
                              {"keep_upgrade", user[paid[0].item]},
                              {"keep_superalloy", user[paid[1].item]},
                              {"use_upgrade", paid[0].amount},
                              {"use_superalloy", paid[1].amount}});
}

// The second price of either step is answered by the conversion tab, where spare copies become crystals.
Price SecondPrice(ItemID item, double amount) {
    Price price{item, amount};
    // The item is captured by value because the callback outlives this call.
    price.when_short = [item] { NotEnoughPage::Show(NotEnoughController::WeaponMaxup, item); };
    return price;
}

// A weapon may lend the hero extra levels, which the mission for a hero level must notice.
void RecountHeroLevel() {
    QuestAssistant::Refresh(0, NewbieType::rir_level_up);
}

}  // namespace

WeaponPrices LevelupPrices(const WeaponItem& weapon) {
    const WeaponLevelDesign& row = weapon.levelup_design();
    return {PriceIn(row.price_itemid_01, weapon.levelup_price_01(), ItemID::weapon_upgrade),
            SecondPrice(row.price_itemid_02, weapon.levelup_price_02())};
}

WeaponPrices MaxupPrices(const WeaponItem& weapon) {
    const WeaponMaxUpDesign& row = weapon.maxup_design();
    // The first is offered by the shop, for an advertisement or cash.
    return {Price{static_cast<ItemID>(row.link_upgrade_goods01), weapon.maxup_price_01(), OpenShortOfCash},
            SecondPrice(static_cast<ItemID>(row.link_upgrade_goods02), weapon.maxup_price_02())};
}

bool CanLevelUp(const WeaponItem& weapon) {
    return weapon.retention() && weapon.level() < weapon.limit_level() && AreKnown(LevelupPrices(weapon));
}

bool CanMaxUp(const WeaponItem& weapon) {
    return weapon.retention() && weapon.MaxupAble() && AreKnown(MaxupPrices(weapon));
}

bool LevelUp(WeaponItem& weapon) {
    if (!CanLevelUp(weapon)) return false;
    // Read before the level rises and kept for Report, as the weapon's own prices may differ at
    // its new level.
    const WeaponPrices prices = LevelupPrices(weapon);
    if (!Buy(prices, [&] { weapon.set_level(weapon.level() + 1); })) return false;

    PlaySound("weapon_levelup");
    PlaySound("voice_weapon_levelup");
    const bool is_main = Gear::Of(weapon).slot == GearSlot::left_weapon;
    QuestAssistant::Refresh(1, NewbieType::specific_levelup_weapon, weapon.id);
    QuestAssistant::Refresh(1, {QuestID::daily_upgrade_weapon,
                                is_main ? QuestID::upgrade_main_weapon : QuestID::upgrade_sub_weapon});
    QuestAssistant::Refresh(1, NewbieType::levelup_weapon);
    RecountHeroLevel();
    // The level is read after the step: a weapon that went from 9 to 10 is logged with 10.
    Report("weapon_lvup", "log_weapon_levelup", weapon, {"weapon_lv", weapon.level()}, prices);
    Project::on_complete_tutorial.Raise();
    return true;
}

bool MaxUp(WeaponItem& weapon) {
    if (!CanMaxUp(weapon)) return false;
    const WeaponPrices prices = MaxupPrices(weapon);
    // Taken before Buy, so a limit-break from 2 to 3 stores 3 but is logged with a maxup_lv of 2.
    const int stage = weapon.maxup();
    if (!Buy(prices, [&] { weapon.set_maxup(stage + 1); })) return false;

    Report("weapon_maxup", "log_weapon_maxup", weapon, {"maxup_lv", stage}, prices);
    QuestAssistant::Refresh(1, {QuestID::maxup_weapon});
    RecountHeroLevel();
    QuestAssistant::Refresh(1, NewbieType::maxup_weapon, weapon.id);
    PlaySound("weapon_maxup");
    PlaySound("voice_weapon_maxup");
    return true;
}

}  // namespace ember
