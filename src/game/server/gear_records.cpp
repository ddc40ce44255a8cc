/*
 * Keeps the player's gear tables: finds or creates their records, holds what is equipped and the
 * mastery grades, adds up levels and gives the first rows of new players. A setter stores its
 * field and then queues the matching column through the `TableRecord` base, with id 0 for a value
 * that belongs to no single record. The constructors tell the base which table each class stands
 * for.
 */
#include "game/server/gear_records.h"

#include <algorithm>

#include "base/format.h"
#include "game/data/ids/costume_id.h"
#include "game/data/ids/parts_id.h"
#include "game/data/ids/zodo_costume_id.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/zodo_items.h"

namespace ember {

namespace {

// Counts only accessories of the given type for which `retention()` holds. Retained rings of
// levels 3 and 5 beside a pendant of level 7 give 8 for rings; with none the sum is 0.
int SumOfLevels(const RecordMap<int, AccessoryItem>& accessories, AccessoryType type) {
    int sum = 0;
    for (const AccessoryItem& accessory : accessories) {
        if (accessory.retention() && accessory.accessory_design().type == type) sum += accessory.level();
    }
    return sum;
}

}  // namespace

// Asking for an id adds a missing record, so code that only wants to know whether one exists
// should look in the map itself.
WeaponItem& PlayerWeapons::operator[](int weapon_id) {
    return weapon_inventory.GetOrCreate(weapon_id, weapon_id);
}

// The id is taken as given: neither the hand nor the ownership of the weapon is checked here.
void PlayerWeapons::set_left_weapon_id(int id) {
    left_weapon_id_ = id;
    Queue(0, "l_weapon", id);
}

void PlayerWeapons::set_right_weapon_id(int id) {
    right_weapon_id_ = id;
    Queue(0, "r_weapon", id);
}

void PlayerWeapons::set_weapon_grade(int grade) {
    weapon_grade_ = grade;
    Queue(0, "grade", grade);
}

// Worked out anew on each call from the retained weapons, so it follows every level change without
// a column of its own.
int PlayerWeapons::weapon_exp() const {
    int sum = 0;
    for (const WeaponItem& weapon : weapon_inventory) {
        if (weapon.retention()) sum += weapon.level();
    }
    return sum;
}

// The ids and grade match the starting values of the fields in the header; change them together.
// Each equipped weapon gets its own column as well, such as "wp_2101" for the right hand.
TableParam PlayerWeapons::FirstRow() {
    return {{"l_weapon", kFirstLeftWeapon},
            {"r_weapon", kFirstRightWeapon},
            {"grade", 0},
            {Format("wp_{0}", kFirstLeftWeapon), "1,1,0"},
            {Format("wp_{0}", kFirstRightWeapon), "1,1,0"}};
}

AccessoryItem& PlayerAccessories::GetAccessory(int id) {
    return accessory_inventory.GetOrCreate(id, id);
}

void PlayerAccessories::set_ring_id(int id) {
    ring_id_ = id;
    Queue(0, "ring", id);
}

void PlayerAccessories::set_pendant_id(int id) {
    pendant_id_ = id;
    Queue(0, "pendant", id);
}

void PlayerAccessories::set_ring_grade(int grade) {
    ring_grade_ = grade;
    Queue(0, "r_grade", grade);
}

void PlayerAccessories::set_pendant_grade(int grade) {
    pendant_grade_ = grade;
    Queue(0, "p_grade", grade);
}

int PlayerAccessories::ring_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::ring);
}

int PlayerAccessories::pendant_exp() const {
    return SumOfLevels(accessory_inventory, AccessoryType::pendant);
}

// Follows the same pattern as the weapons: the equipped ring 3001001 comes with its column
// "r_3001001", the pendant with its "p_" column.
TableParam PlayerAccessories::FirstRow() {
    return {
        {"ring", kFirstRing}, {"pendant", kFirstPendant},           {"r_grade", 0},
        {"p_grade", 0},       {Format("r_{0}", kFirstRing), "1,1"}, {Format("p_{0}", kFirstPendant), "1,1"}};
}

ArtItem& PlayerArts::operator[](ArtID id) {
    return art_inventory.GetOrCreate(id, id);
}

SkillItem& PlayerSkills::operator[](SkillID id) {
    return skill_inventory.GetOrCreate(id, id);
}

CostumeItem& PlayerCostumes::operator[](CostumeID id) {
    return costume_inventory.GetOrCreate(id, id);
}

TableParam PlayerCostumes::FirstRow() {
    return TableParam().Set(NameOf(CostumeID::cs_01), 1);
}

// The maxup item is made here and lives as long as the mech, since its accessors dereference the
// pointer without a check.
PlayerZodo::PlayerZodo()
    : TableRecord(PlayerTable::user_zodo), zodo_maxup_item_(std::make_unique<ZodoMaxupItem>()) {}

// Uses `find` because a plain map lookup by index would insert the part as not owned, and
// `OwnsEveryPart` would then count it.
bool PlayerZodo::operator[](PartsID id) const {
    const auto found = parts_inventory_.find(id);
    return found != parts_inventory_.end() && found->second;
}

void PlayerZodo::Set(PartsID id, bool owned) {
    // Comes before the write, while the map still shows whether the part had an entry and what it
    // held.
    NoteEntry(parts_inventory_, id);
    parts_inventory_[id] = owned;
    Queue(static_cast<int>(id), NameOf(id), owned);
}

// Looks only at parts with an entry: one false entry makes it false, and an empty map gives true,
// so the answer means something only once the parts are loaded.
bool PlayerZodo::OwnsEveryPart() const {
    return std::ranges::all_of(parts_inventory_, [](const auto& part) { return part.second; });
}

ZodoSkillItem& PlayerZodo::operator[](ZodoSkillID id) {
    return zodo_skill_inventory.GetOrCreate(id, id);
}

ZodoCostumeItem& PlayerZodo::operator[](ZodoCostumeID id) {
    return zodo_costume_inventory.GetOrCreate(id, id);
}

void PlayerZodo::set_zodo_costume_id(int id) {
    zodo_costume_id_ = id;
    Queue(0, "costume", id);
}

TableParam PlayerZodo::FirstRow() {
    return {{"costume", 1}, {"maxup_level", 1}, {NameOf(ZodoCostumeID::cs_01), 1}};
}

// Defined here, after the item headers, because destroying a `unique_ptr` needs the complete type
// it points to.
PlayerZodo::~PlayerZodo() = default;
PlayerTier::PlayerTier() : TableRecord(PlayerTable::user_tier), tier_(std::make_unique<TierupItem>()) {}
PlayerTier::~PlayerTier() = default;
PlayerWeapons::PlayerWeapons() : TableRecord(PlayerTable::user_weapon) {}
PlayerWeapons::~PlayerWeapons() = default;
PlayerAccessories::PlayerAccessories() : TableRecord(PlayerTable::user_accessory) {}
PlayerAccessories::~PlayerAccessories() = default;
PlayerArts::PlayerArts() : TableRecord(PlayerTable::user_art) {}
PlayerArts::~PlayerArts() = default;
PlayerSkills::PlayerSkills() : TableRecord(PlayerTable::user_skill) {}
PlayerSkills::~PlayerSkills() = default;
PlayerCostumes::PlayerCostumes() : TableRecord(PlayerTable::user_costume) {}
PlayerCostumes::~PlayerCostumes() = default;
PlayerContests::PlayerContests() : TableRecord(PlayerTable::user_contest) {}
PlayerContests::~PlayerContests() = default;

}  // namespace ember
