/*
 * Chooses the shortage dialog by the piece's slot and the intended use, and shows it with the
 * piece's current count.
 */
#include "game/equipment/copies_shortage.h"

#include "game/items/economy/not_enough_page.h"
#include "game/items/equipment_item.h"

namespace ember {
namespace {

NotEnoughController DialogFor(const Gear& gear, CopiesFor use) {
    using enum NotEnoughController;
    if (gear.IsWeapon()) return use == CopiesFor::merge ? WeaponDecompose : WeaponSynthesis;
    // The use plays no part here; whatever is neither weapon nor ring gets the pendant dialog.
    return gear.slot == GearSlot::ring ? RingDecompose : PendantDecompose;
}

}  // namespace

void ShowShortOfCopies(const Gear& gear, CopiesFor use) {
    NotEnoughPage::Show(DialogFor(gear, use), RewardItem::Of(gear.id, gear.item().count()));
}

}  // namespace ember
