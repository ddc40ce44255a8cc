#include "game/items/economy/prices.h"

#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/gacha/entry.h"
#include "game/items/economy/not_enough_page.h"
#include "game/shop/entry.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

std::function<void()> ShortOf(ItemID item, NotEnoughController variant) {
    return [item, variant] { NotEnoughPage::Show(variant, item); };
}

// Crystals come from their own summon, for a step away from the detail page, where conversion makes them.
std::function<void()> ShortOfCrystals(ItemID item) {
    Shortage shortage{.title = "weapon/crystal_summon/title",
                      .descript = "weapon/crystal_summon/msg",
                      .go_caption = "weapon/crystal_summon/btn",
                      .go =
                          [] {
                              CloseEquipmentDetail();
                              OpenGacha(GachaCategory::maxup);
                          },
                      .content = ContentID::shop_menu};
    return [item, shortage] { NotEnoughPage::Show(shortage, item); };
}

}  // namespace

Price PriceIn(ItemID item, double amount) {
    return PriceIn(item, amount, item);
}

Price PriceIn(ItemID item, double amount, ItemID answered_as) {
    Price price{item, amount};
    const ItemID as = answered_as;
    if (as == ItemID::cash) {
        price.when_short = OpenShortOfCash;
    } else if (as == ItemID::weapon_upgrade) {
        // Whetstones drop everywhere, but the brother dungeon pays them by the heap.
        price.when_short = ShortOf(item, NotEnoughController::WeaponUpgrade);
    } else if (ItemCounter::IsMaxup(static_cast<int>(as))) {
        price.when_short = ShortOfCrystals(item);
    } else if (as == ItemID::special_dungeon_01 || as == ItemID::special_dungeon_02) {
        // Both coins are the defence's pay.
        price.when_short =
            ShortOf(item, as == ItemID::special_dungeon_01 ? NotEnoughController::SpecialDungeon01
                                                           : NotEnoughController::SpecialDungeon02);
    } else if (as == ItemID::medal || as == ItemID::feather) {
        // The raid pays both.
        price.when_short =
            ShortOf(item, as == ItemID::medal ? NotEnoughController::Medal : NotEnoughController::Feather);
    } else if (as == ItemID::accessory_upgrade) {
        // The agit pays it, and the agit is entered from the play button.
        price.when_short = ShortOf(item, NotEnoughController::AccessoryUpgrade);
    }
    return price;
}

}  // namespace ember
