#include "game/equipment/accessory_upgrades.h"

#include "game/core/audio_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/chance.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/items/row_lookup.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// The event names its kind of accessory as goods 1 and 2.
int KindOf(const AccessoryItem& accessory) {
    return accessory.accessory_design().type == AccessoryType::ring ? 1 : 2;
}

}  // namespace

const AccessoryUpgradeDesign* UpgradeRow(const AccessoryItem& accessory) {
    const AccessoryUpgradeDesign* row = accessory.upgrade_design();
    if (!row) LogMissingRow(ChartAssistant::main().accessory_upgrade.name(), accessory.id);
    return row;
}

bool CanUpgrade(const AccessoryItem& accessory) {
    // The row is asked for last but one, so that a hole is logged for every piece that could be tried.
    return accessory.retention() && !accessory.IsComplete() && UpgradeRow(accessory) && accessory.count() > 0;
}

Price UpgradePrice(const AccessoryUpgradeDesign& row) {
    return PriceIn(static_cast<ItemID>(row.item_id), row.item_count);
}

UpgradeTry TryUpgrade(AccessoryItem& accessory) {
    if (!CanUpgrade(accessory)) return UpgradeTry::refused;
    // A copy: the level that the try may raise picks another row.
    const AccessoryUpgradeDesign paid = *UpgradeRow(accessory);
    const Price price = UpgradePrice(paid);
    bool succeeded = false;
    const auto apply = [&] {
        succeeded = RollTry(paid.probability);
        if (succeeded) accessory.set_level(accessory.level() + 1);
        accessory.set_real_count(accessory.real_count() - 1);
    };
    if (!Spend({price}, apply, {PlayerTable::user_accessory})) return UpgradeTry::refused;

    if (succeeded) {
        PlaySound("weapon_levelup");
        PlaySound("voice_weapon_levelup");
    }
    LogWithLevels("log_trinket_reinforce", {{"goods_id", KindOf(accessory)},
                                            {"weapon_id", accessory.id},
                                            {"weapon_lv", accessory.level()},
                                            {"result", succeeded ? 1 : 2},
                                            {"use_goods", paid.item_count},
                                            {"keep_goods", CurrentUser::main()[price.item]}});
    return succeeded ? UpgradeTry::succeeded : UpgradeTry::failed;
}

}  // namespace ember
