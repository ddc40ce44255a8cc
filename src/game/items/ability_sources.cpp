/*
 * Gathers what the player owns into a BonusSums per kind of source, indexed by parameter. Arts,
 * costumes, tiers, skills and Zodo items pass through AddOwned, while weapons go through
 * SumWeaponList because each has separate lists for being equipped, held and maxed up. Beside
 * every sum stands a mark that the parameter was given, which AddIfFirst relies on, so the order
 * of items and calls can change a result.
 */
#include "game/items/ability_sources.h"

#include <algorithm>

#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/row_lookup.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

using AddToSums = void (BonusSums::*)(ParameterID, double);

// Items whose retention() is false give nothing. The chosen `add` decides whether several items
// with one parameter add up or only the first counts.
void AddOwned(BonusSums& sums, const auto& growth_items, AddToSums add) {
    for (const GrowthItem& item : growth_items) {
        if (item.retention()) (sums.*add)(TypeOf(item.parameter_design()), item.GetAbility());
    }
}

BonusSums SumOwned(const auto& growth_items, AddToSums add = &BonusSums::Add) {
    BonusSums sums;
    AddOwned(sums, growth_items, add);
    return sums;
}

BonusSums SumWeaponList(const CurrentUser& user, WeaponAbilityType list, const auto& counts) {
    BonusSums sums;
    for (const WeaponItem& weapon : user.weapon_inventory) {
        if (!counts(weapon)) continue;
        const ParameterRows& rows = weapon.parameter_designs(list);
        for (const ParameterDesign* row : rows) {
            // Within one weapon only the first row of a parameter counts, while the bonuses of
            // different weapons add up.
            if (FirstOfType(rows, TypeOf(*row)) == row) sums.Add(TypeOf(*row), weapon.GetAbility(*row));
        }
    }
    return sums;
}

}  // namespace

// Packs an id into the flat array: 2005 is group 2, member 5, so slot 2 * 32 + 5 = 69. Without the
// member check, 1032 would land on slot 64, which belongs to 2000.
std::optional<std::size_t> BonusSums::Slot(ParameterID type) {
    const int group = static_cast<int>(type) / 1000;
    const int member = static_cast<int>(type) % 1000;
    if (group < 1 || group >= kGroups || member >= kGroupSize) return std::nullopt;
    return group * kGroupSize + member;
}

double BonusSums::operator[](ParameterID type) const {
    const auto slot = Slot(type);
    return slot ? sums_[*slot] : 0;
}

// An id without a slot is dropped silently. A bonus of 0 still marks its parameter as present.
void BonusSums::Add(ParameterID type, double bonus) {
    if (const auto slot = Slot(type)) {
        sums_[*slot] += bonus;
        present_.set(*slot);
    }
}

// Tests the mark and not the sum, so a first item worth 0 also shuts out the later ones.
void BonusSums::AddIfFirst(ParameterID type, double bonus) {
    const auto slot = Slot(type);
    if (slot && !present_[*slot]) Add(type, bonus);
}

BonusSums& BonusSums::operator+=(const BonusSums& other) {
    for (std::size_t slot = 0; slot < sums_.size(); ++slot) sums_[slot] += other.sums_[slot];
    present_ |= other.present_;
    return *this;
}

void BonusSums::RaiseNegativesToZero() {
    for (double& sum : sums_) sum = std::max(0.0, sum);
}

BonusSums SumArts(const CurrentUser& user) {
    return SumOwned(user.art_inventory);
}

BonusSums SumCostumes(const CurrentUser& user) {
    return SumOwned(user.costume_inventory);
}

BonusSums SumEquippedWeapons(const CurrentUser& user) {
    return SumWeaponList(user, WeaponAbilityType::equip, [&](const WeaponItem& weapon) {
        return weapon.id == user.left_weapon_id() || weapon.id == user.right_weapon_id();
    });
}

BonusSums SumHeldWeapons(const CurrentUser& user) {
    return SumWeaponList(user, WeaponAbilityType::retention, [](auto& weapon) { return weapon.retention(); });
}

BonusSums SumMaxedUpWeapons(const CurrentUser& user) {
    return SumWeaponList(user, WeaponAbilityType::maxup, [](auto& weapon) { return weapon.maxup() > 0; });
}

// One weapon can count in all three sums, each time with a different list of its rows.
BonusSums SumWeapons(const CurrentUser& user) {
    BonusSums sums = SumEquippedWeapons(user);
    sums += SumHeldWeapons(user);
    sums += SumMaxedUpWeapons(user);
    return sums;
}

BonusSums SumTierAbilities(const CurrentUser& user) {
    return SumOwned(user.tier_ability);
}

BonusSums SumContests(const CurrentUser& user) {
    BonusSums sums;
    for (const ContestItem& contest : user.contests) {
        for (const ContestAbilityItem& slot : contest.ability()) {
            if (const ParameterDesign* row = slot.parameter_design())
                sums.Add(TypeOf(*row), slot.GetAbility());
        }
    }
    return sums;
}

// Skills must come first, since AddIfFirst would skip any parameter a costume had already marked.
// Negatives are raised last, on the total: a skill of -300 and a costume of 500 leave 200, not
// 500.
BonusSums SumZodo(const CurrentUser& user) {
    BonusSums sums = SumOwned(user.zodo_skill_inventory, &BonusSums::AddIfFirst);
    AddOwned(sums, user.zodo_costume_inventory, &BonusSums::Add);
    sums.RaiseNegativesToZero();
    return sums;
}

BonusSums SumSkills(const CurrentUser& user) {
    return SumOwned(user.skill_inventory, &BonusSums::AddIfFirst);
}

// An id that is not in the inventory is logged on every call and counts as 0.
double AccessoryBonus(const CurrentUser& user, int accessory_id, ParameterID type) {
    const AccessoryItem* accessory = user.accessory_inventory.Find(accessory_id);
    if (!accessory) LogMissingRow(NameOf(PlayerTable::user_accessory), accessory_id);
    return accessory ? accessory->GetAbility(type) : 0;
}

}  // namespace ember
