// Makes the live player one who owns everything at its highest level.
#pragma once

#include "game/data/charts.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "tests/game/support/test_rows.h"

namespace ember {

// Puts every weapon and accessory on as it goes. Each setter replaces the previous choice, so the
// last row of each kind in chart order is the one left equipped.
inline void GiveAllEquipment(CurrentUser& user, const Charts& charts) {
    for (const WeaponDesign& row : charts.weapon) {
        WeaponItem& weapon = user[row.id];
        weapon.set_real_count(1);
        // The level is set before the loop, which then raises `maxup` one step at a time until the
        // item itself says that it can go no further.
        weapon.set_level(weapon.last_level());
        while (weapon.MaxupAble()) weapon.set_maxup(weapon.maxup() + 1);
        // Type 1 goes to the left hand and every other type to the right.
        row.type == 1 ? user.set_left_weapon_id(row.id) : user.set_right_weapon_id(row.id);
    }
    for (const AccessoryDesign& row : charts.accessory) {
        AccessoryItem& accessory = user.GetAccessory(row.id);
        accessory.set_real_count(1);
        accessory.set_level(accessory.last_level());
        row.type == AccessoryType::ring ? user.set_ring_id(row.id) : user.set_pendant_id(row.id);
    }
    // The last proficiency row gives the grade, for rings and pendants too, so that chart must not
    // be empty.
    const int mastery = charts.weapon_proficiency.back().grade;
    user.set_weapon_grade(mastery);
    user.set_ring_grade(mastery);
    user.set_pendant_grade(mastery);
}

// Expects loaded charts: where a chart has no maximum of its own, the id of its last row is taken
// as the highest, which needs at least one row and ascending order.
inline void GiveAllGrowth(CurrentUser& user, const Charts& charts) {
    user.set_rir_level(charts.character_setting_design.max_level);
    user.set_core_level(charts.character_upgrade.back().id);
    user.set_core_maxup_level(charts.character_maxup.back().id);
    user.tier().set_grade(TierupItem::max_grade());
    // Wrapping the id in its own type is what selects the collection that `user[...]` looks in.
    for (const auto& row : charts.art) user[ArtID{row.id}].set_level(row.max_level);
    for (const auto& row : charts.costume) user[CostumeID{row.id}].set_level(row.max_level);
    for (const auto& row : charts.skill) user[SkillID{row.id}].set_level(row.max_level);
    for (const auto& row : charts.workout) user[WorkoutID{row.id}].set_level(row.max_lv);
    for (const auto& row : charts.zodo_parts) user.Set(PartsID{row.id}, true);
    for (const auto& row : charts.zodo_stat) user[ZodoSkillID{row.id}].set_level(row.max_level);
    for (const auto& row : charts.zodo_costume) user[ZodoCostumeID{row.id}].set_level(row.max_level);
    // These entries are created here under the row's id before their level is set.
    for (const auto& row : charts.tierup_ability)
        user.tier_ability.Emplace(TestRows::Loading(), row.id, row.id).set_level(row.max_level);
    for (const auto& row : charts.contest) {
        ContestItem::Slots slots;
        // Every slot gets the same ability, the last in its chart, and the slots are then stored
        // together.
        for (ContestAbilityItem& slot : slots) slot.Reset(charts.contest_ability.back().id);
        user.contests.Emplace(TestRows::Loading(), row.id, row.id).set_ability(slots);
    }
}

}  // namespace ember
