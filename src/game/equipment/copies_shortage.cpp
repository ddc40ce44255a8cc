#include "game/equipment/copies_shortage.h"

#include "game/data/ids/content_id.h"
#include "game/equipment/entry.h"
#include "game/gacha/entry.h"
#include "game/items/economy/not_enough_page.h"
#include "game/items/equipment_item.h"

namespace ember {
namespace {

GachaCategory SummonOf(GearSlot slot) {
    switch (slot) {
        case GearSlot::ring:
            return GachaCategory::ring;
        case GearSlot::pendant:
            return GachaCategory::pendant;
        default:
            return GachaCategory::weapon;
    }
}

}  // namespace

void ShowShortOfCopies(const Gear& gear, const char* weapon_phrases) {
    Shortage shortage{.phrases = gear.IsWeapon() ? weapon_phrases : "acc/mix_error",
                      .go =
                          [summon = SummonOf(gear.slot)] {
                              CloseEquipmentDetail();
                              OpenGacha(summon);
                          },
                      .content = ContentID::shop_menu};
    if (!gear.IsWeapon())
        shortage.go_phrase = gear.slot == GearSlot::ring ? "gacha/ring/move" : "gacha/neck/move";
    NotEnoughPage::Show(shortage, RewardItem::Of(gear.id, gear.item().count()));
}

}  // namespace ember
