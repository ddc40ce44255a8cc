#include "game/items/economy/prices.h"

#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/gacha/entry.h"
#include "game/items/economy/not_enough_page.h"
#include "game/modes/entry.h"
#include "game/shop/entry.h"
#include "game/ui/widgets/item_counter.h"

namespace ember {
namespace {

// Each leads away from the equipment's detail page, if it is open, to a place that is open from `content` on.
std::function<void()> ShortOf(ItemID item, const char* phrases, ContentID content,
                              std::function<void()> open) {
    const Shortage shortage{.phrases = phrases,
                            .go =
                                [open = std::move(open)] {
                                    CloseEquipmentDetail();
                                    open();
                                },
                            .content = content};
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
        price.when_short =
            ShortOf(item, NotEnoughPage::kWeaponUpgrade, ContentID::play_menu, [] { OpenBrotherDungeon(); });
    } else if (ItemCounter::IsMaxup(static_cast<int>(as))) {
        price.when_short = ShortOf(item, NotEnoughPage::kWeaponMaxup, ContentID::shop_menu,
                                   [] { OpenGacha(GachaCategory::maxup); });
    } else if (as == ItemID::special_dungeon_01 || as == ItemID::special_dungeon_02) {
        // Both coins are the defence's pay.
        const char* phrases = as == ItemID::special_dungeon_01 ? NotEnoughPage::kSpecialDungeon01
                                                               : NotEnoughPage::kSpecialDungeon02;
        price.when_short = ShortOf(item, phrases, ContentID::play_menu, [] { OpenDefence(); });
    } else if (as == ItemID::medal || as == ItemID::feather) {
        // The raid pays both.
        const char* phrases = as == ItemID::medal ? NotEnoughPage::kMedal : NotEnoughPage::kFeather;
        price.when_short = ShortOf(item, phrases, ContentID::huge_boss, [] { OpenHugeBoss(); });
    } else if (as == ItemID::accessory_upgrade) {
        // The agit pays it, and the agit is entered from the play button.
        price.when_short =
            ShortOf(item, NotEnoughPage::kAccessoryUpgrade, ContentID::play_menu, [] { OpenBrotherAgit(); });
    }
    return price;
}

}  // namespace ember
