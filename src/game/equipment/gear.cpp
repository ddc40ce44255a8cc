/*
 * Gives weapons, rings and pendants one common face. A Gear is built from a slot and an id, and
 * its methods look the item up in CurrentUser at the call, choosing weapons or accessories by
 * IsWeapon, so changed levels and counts show at once. Of sorts an item into a slot, AllFor lists
 * a slot's pieces, and BetterFor picks from that list.
 */
#include "game/equipment/gear.h"

#include <algorithm>

#include "game/core/localization_assistant.h"
#include "game/data/chart_assistant.h"
#include "game/equipment/merging.h"
#include "game/items/accessory_item.h"
#include "game/items/weapon_item.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kMainWeaponType = 1;

WeaponItem& Weapon(int id) {
    return CurrentUser::main()[id];
}

AccessoryItem& Accessory(int id) {
    return CurrentUser::main().GetAccessory(id);
}

int WornIn(GearSlot slot) {
    const CurrentUser& user = CurrentUser::main();
    switch (slot) {
        case GearSlot::left_weapon:
            return user.left_weapon_id();
        case GearSlot::right_weapon:
            return user.right_weapon_id();
        case GearSlot::ring:
            return user.ring_id();
        case GearSlot::pendant:
            return user.pendant_id();
    }
    return 0;
}

// The row's type that each slot lists: main and sub weapons, rings and pendants.
int TypeOf(GearSlot slot) {
    return slot == GearSlot::left_weapon || slot == GearSlot::ring ? 1 : 2;
}

int RowType(const Gear& gear) {
    if (gear.IsWeapon()) return Weapon(gear.id).weapon_design().type;
    return static_cast<int>(Accessory(gear.id).accessory_design().type);
}

}  // namespace

Gear Gear::Of(const WeaponItem& weapon) {
    // Any type but 1 goes to the right hand here, so AllFor checks the type again: a weapon of
    // type 3 lands in right_weapon, where TypeOf asks for 2, and is dropped.
    const bool is_main = weapon.weapon_design().type == kMainWeaponType;
    return {is_main ? GearSlot::left_weapon : GearSlot::right_weapon, weapon.id};
}

Gear Gear::Of(const AccessoryItem& accessory) {
    const bool is_ring = accessory.accessory_design().type == AccessoryType::ring;
    return {is_ring ? GearSlot::ring : GearSlot::pendant, accessory.id};
}

std::vector<Gear> Gear::AllFor(GearSlot slot) {
    std::vector<Gear> all;
    for (const WeaponItem& weapon : CurrentUser::main().weapon_inventory) all.push_back(Of(weapon));
    for (const AccessoryItem& accessory : CurrentUser::main().accessory_inventory)
        all.push_back(Of(accessory));
    // A row of some other type belongs to no tab.
    std::erase_if(all,
                  [slot](const Gear& gear) { return gear.slot != slot || RowType(gear) != TypeOf(slot); });
    // BetterFor and CanLevelFirstWeapon rely on this order: the first is the lowest id and the
    // last the highest.
    std::ranges::stable_sort(all, {}, &Gear::id);
    return all;
}

std::optional<Gear> Gear::BetterFor(GearSlot slot) {
    std::optional<Gear> best;
    for (const Gear& gear : AllFor(slot)) {
        // Later pieces overwrite earlier ones, so the highest owned id wins: with 3, 5 and 8
        // listed and 8 not owned, it is 5.
        if (gear.item().retention()) best = gear;
    }
    // The test comes after the search: if 5 is the best and is worn, the answer is none, and not
    // 3.
    return best && !best->IsEquipped() ? best : std::nullopt;
}

EquipmentItem& Gear::item() const {
    if (IsWeapon()) return Weapon(id);
    return Accessory(id);
}

int Gear::grade() const {
    return IsWeapon() ? Weapon(id).weapon_design().grade : Accessory(id).accessory_design().grade;
}

int Gear::mix_count() const {
    return IsWeapon() ? Weapon(id).weapon_design().mix_count : Accessory(id).accessory_design().mix_count;
}

int Gear::last_level() const {
    return IsWeapon() ? Weapon(id).last_level() : Accessory(id).last_level();
}

bool Gear::IsEquipped() const {
    return WornIn(slot) == id;
}

bool Gear::CanBeEquipped() const {
    return item().retention() && !IsEquipped();
}

bool Gear::CanMerge() const {
    return MergesAvailable(*this) > 0;
}

std::string Gear::IconName() const {
    // Weapon 12 gives wp_12 and accessory 12 gives acc_12.
    return Format(IsWeapon() ? "wp_{0}" : "acc_{0}", id);
}

std::string Gear::Name() const {
    return Phrase(Format(IsWeapon() ? "weapon/{0}/name" : "acc/{0}/name", id));
}

std::string Gear::CountText() const {
    return Format("{0}/{1}", item().count(), mix_count());
}

}  // namespace ember
