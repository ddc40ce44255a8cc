/*
 * Changes what the player wears by writing a piece's id to its slot within a commit. Equip checks
 * the piece, commits, then refreshes the quest step for weapons and plays the sound; AutoEquip
 * finds the piece itself.
 */
#include "game/equipment/equipping.h"

#include "game/core/audio_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/equipment_item.h"
#include "game/items/quest_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"
#include "game/ui/message/messages.h"

namespace ember {
namespace {

// Only the slot's id changes; the piece worn before needs no step, since IsEquipped compares ids.
void PutInSlot(const Gear& gear) {
    CurrentUser& user = CurrentUser::main();
    switch (gear.slot) {
        case GearSlot::left_weapon:
            return user.set_left_weapon_id(gear.id);
        case GearSlot::right_weapon:
            return user.set_right_weapon_id(gear.id);
        case GearSlot::ring:
            return user.set_ring_id(gear.id);
        case GearSlot::pendant:
            return user.set_pendant_id(gear.id);
    }
}

}  // namespace

void Equip(const Gear& gear) {
    if (!gear.item().retention() || (!gear.IsWeapon() && gear.IsEquipped())) return;
    // A failed commit ends here, so neither the quest step nor the sound follows it.
    if (!Commit({.apply = [&gear] { PutInSlot(gear); }})) return;
    // With no weapon named: the step looks at what each hand wears, which may be better than what it names.
    if (gear.IsWeapon()) QuestAssistant::Refresh(1, NewbieType::equip_weapon);

    PlaySound("equip");
}

void AutoEquip(GearSlot slot) {
    // Best means the highest owned id; grade and level are not compared.
    const std::optional<Gear> best = Gear::BetterFor(slot);
    if (!best) return;
    Equip(*best);
    ShowMessage(best->IsWeapon() ? WeaponAutoEquipMessage(best->id) : AccessoryAutoEquipMessage(best->id));
}

}  // namespace ember
