/*
 * Turns stored table rows back into live player state, one function for each table. Most readers
 * clear the inventory, fill it with an entry for each chart row where absent items must still
 * exist, apply the stored columns through the player's ordinary setters, and then drop the saves
 * which those setters queued. An id taken from a row first passes through Known or Named, which
 * throw BadColumn, so a bad id ends the work on its own column only. The order matters: clearing
 * comes first because a row says nothing of what it lacks, and Unqueue comes last because the
 * setters before it queue saves.
 */
#include "game/server/item_readers.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/accessory_item.h"
#include "game/items/art_item.h"
#include "game/items/buff_schedule.h"
#include "game/items/contest_item.h"
#include "game/items/costume_item.h"
#include "game/items/skill_item.h"
#include "game/items/tier_items.h"
#include "game/items/weapon_item.h"
#include "game/items/workout_item.h"
#include "game/items/zodo_items.h"
#include "game/server/current_user.h"
#include "game/server/stored_row.h"
#include "rules/rankings.h"

namespace ember {
namespace {

// Gives `id` back, or throws so that its column is skipped.
template <class Id>
Id Known(Id id, const auto& table) {
    if (!table.Contains(id)) throw BadColumn(Format("{0} has no row {1}", table.name(), id));
    return id;
}

// Turns a whole column name, prefix included, into the enum member spelled the same way: the
// column `cs_01` becomes CostumeID::cs_01. A name that the enum lacks throws, so the column is
// skipped and no entry is made for it.
template <class Id>
Id Named(const std::string& name) {
    const std::optional<Id> id = EnumFromName<Id>(name);
    if (!id) throw BadColumn("unknown name");
    return *id;
}

// The columns that are named after a member of `Id` and hold its level.
template <class Id>
void ReadLevels(CurrentUser& user, const Row& row, std::string_view part, const auto& table) {
    row.ForEach(part, [&](const std::string& name, const TypedColumn& column) {
        // The level is parsed before the item is looked up, because the player's operator[]
        // creates a missing entry. In the other order a malformed number would leave a new,
        // unleveled item behind.
        const int level = column.Int();
        user[Known(Named<Id>(name), table)].set_level(level);
    });
}

// The grade of a mastery ladder in a row stored before the ladders began at grade 0.
constexpr int kGradeOfAnOlderRow = 1;

}  // namespace

void ReadWeapons(CurrentUser& user, const StoredRow& row) {
    const auto& weapons = ChartAssistant::main().weapon;
    user.weapon_inventory.Clear(row.reading());
    // Every weapon of the chart gets an entry, so one that the row does not mention can still be
    // found and listed.
    for (const WeaponDesign& design : weapons)
        user.weapon_inventory.Emplace(row.reading(), design.id, design.id);

    // Known is evaluated before the setter is called, so an id that is not in the chart leaves the
    // hand as it was.
    row.Read("l_weapon", [&](auto& column) { user.set_left_weapon_id(Known(column.Int(), weapons)); });
    row.Read("r_weapon", [&](auto& column) { user.set_right_weapon_id(Known(column.Int(), weapons)); });
    // A new player's row holds grade 0. A row without it was stored when the ladders began at grade 1, and
    // its player keeps that grade.
    if (!row.Has("grade")) user.set_weapon_grade(kGradeOfAnOlderRow);
    // A stored grade of 0 is kept: Has is true for it, so the default above does not run, and 0 is
    // set here.
    row.Read("grade", [&](auto& column) { user.set_weapon_grade(column.Int()); });
    // The column `wp_<id>` packs level, count and max-up in that order, so `1,1,0` means level 1,
    // count 1 and max-up 0. All three are parsed before the weapon is touched, so a malformed
    // field cannot leave it half written.
    row.ForEachId("wp_", [&](int id, const TypedColumn& column) {
        const auto fields = column.Split(3);
        const int level = fields[0].Int();
        const int count = fields[1].Int();
        const int maxup = fields[2].Int();
        WeaponItem& weapon = user[Known(id, weapons)];
        weapon.set_level(level);
        weapon.set_real_count(count);
        weapon.set_maxup(maxup);
    });
    // The setters above queued their columns as if the player had just changed them. Without this,
    // loading would send the row straight back to be saved.
    user.Unqueue(row.reading(), PlayerTable::user_weapon);
}

void ReadAccessories(CurrentUser& user, const StoredRow& row) {
    const auto& accessories = ChartAssistant::main().accessory;
    user.accessory_inventory.Clear(row.reading());
    for (const AccessoryDesign& design : accessories)
        user.accessory_inventory.Emplace(row.reading(), design.id, design.id);

    row.Read("ring", [&](auto& column) { user.set_ring_id(Known(column.Int(), accessories)); });
    row.Read("pendant", [&](auto& column) { user.set_pendant_id(Known(column.Int(), accessories)); });
    // As for the weapon's grade.
    if (!row.Has("r_grade")) user.set_ring_grade(kGradeOfAnOlderRow);
    if (!row.Has("p_grade")) user.set_pendant_grade(kGradeOfAnOlderRow);
    row.Read("r_grade", [&](auto& column) { user.set_ring_grade(column.Int()); });
    row.Read("p_grade", [&](auto& column) { user.set_pendant_grade(column.Int()); });
    // One callback serves rings and pendants, which share an inventory and a chart: `r_5` holding
    // `3,2` gives accessory 5 level 3 and count 2. Both fields are parsed before the item is
    // changed.
    const auto read = [&](int id, const TypedColumn& column) {
        const auto fields = column.Split(2);
        const int level = fields[0].Int();
        const int count = fields[1].Int();
        AccessoryItem& accessory = user.GetAccessory(Known(id, accessories));
        accessory.set_level(level);
        accessory.set_real_count(count);
    };
    // The two grade columns begin with the same prefixes as the items but hold a plain grade, so
    // they are left out by name; otherwise `grade` would be taken for an item id.
    for (const char* prefix : {"r_", "p_"}) row.ForEachId(prefix, read, {"r_grade", "p_grade"});
    user.Unqueue(row.reading(), PlayerTable::user_accessory);
}

void ReadArts(CurrentUser& user, const StoredRow& row) {
    const auto& arts = ChartAssistant::main().art;
    user.art_inventory.Clear(row.reading());
    for (const ArtDesign& design : arts)
        user.art_inventory.Emplace(row.reading(), ArtID{design.id}, ArtID{design.id});
    // The plain number is checked against the chart before it is wrapped in ArtID, so a number
    // without a chart row never becomes a key of the inventory.
    row.ForEachId("art_",
                  [&](int id, auto& column) { user[ArtID{Known(id, arts)}].set_level(column.Int()); });
    user.Unqueue(row.reading(), PlayerTable::user_art);
}

void ReadSkills(CurrentUser& user, const StoredRow& row) {
    // Unlike weapons and arts, skills get no entry for each chart row. After loading, the
    // inventory holds the skills that the row names, and others appear when operator[] first asks
    // for them.
    user.skill_inventory.Clear(row.reading());
    ReadLevels<SkillID>(user, row, "skill_", ChartAssistant::main().skill);
    user.Unqueue(row.reading(), PlayerTable::user_skill);
}

void ReadCostumes(CurrentUser& user, const StoredRow& row) {
    user.costume_inventory.Clear(row.reading());
    ReadLevels<CostumeID>(user, row, "cs_", ChartAssistant::main().costume);
    user.Unqueue(row.reading(), PlayerTable::user_costume);
}

void ReadZodo(CurrentUser& user, const StoredRow& row) {
    const Charts& charts = ChartAssistant::main();
    user.ForgetParts(row.reading());
    user.zodo_skill_inventory.Clear(row.reading());
    user.zodo_costume_inventory.Clear(row.reading());

    // `costume` is the id of the costume in use, while the `cs_` columns below hold the level of
    // each costume.
    row.Read("costume",
             [&](auto& column) { user.set_zodo_costume_id(Known(column.Int(), charts.zodo_costume)); });
    row.Read("maxup_level", [&](auto& column) { user.zodo_maxup_item().set_level(column.Int()); });
    ReadLevels<ZodoSkillID>(user, row, "skill_", charts.zodo_stat);
    ReadLevels<ZodoCostumeID>(user, row, "cs_", charts.zodo_costume);
    // Each part is first entered as not owned. OwnsEveryPart looks only at the entries in the map,
    // so with a row that names a single owned part it would otherwise report the whole set as
    // complete.
    for (const auto& part : EnumNames(PartsID{})) user.Set(part.value, false);
    row.ForEach("parts_",
                [&](auto& name, auto& column) { user.Set(Named<PartsID>(name), column.Int() != 0); });
    user.Unqueue(row.reading(), PlayerTable::user_zodo);
}

void ReadWorkouts(CurrentUser& user, const StoredRow& row) {
    user.workout_inventory.Clear(row.reading());
    row.ForEach("wo_", [&](const std::string& name, const TypedColumn& column) {
        // The `_t` columns share the prefix but do not hold levels. A workout's time is read below
        // through its own time_key(), once the workout itself is known.
        if (name.ends_with("_t")) return;
        const int level = column.Int();
        WorkoutItem& workout = user[Known(Named<WorkoutID>(name), ChartAssistant::main().workout)];
        workout.set_level(level);
        row.Read(workout.time_key(),
                 [&](const TypedColumn& elapsed) { workout.DeserializeTime(row.reading(), elapsed); });
        // Comes last so that the schedule starts from the level and the elapsed time that were
        // just restored.
        workout.PlaySchedule();
    });
    user.Unqueue(row.reading(), PlayerTable::user_workout);
}

void ReadBuffs(CurrentUser& user, const StoredRow& row) {
    user.buff_inventory.Clear(row.reading());
    row.ForEach("buff_", [&](const std::string& name, const TypedColumn& column) {
        // The free counts share the prefix too, and are read in the loop below.
        if (name.ends_with("_fc")) return;
        user[Named<BuffID>(name)].Deserialize(row.reading(), column);
    });
    // A free start is saved at once, so its count can be there before the buff's own column is.
    for (const auto& [id, name] : EnumNames(BuffID{})) {
        row.Read(Format("{0}_fc", name), [&](auto& column) { user[id].set_free_count(column.Int()); });
    }
    user.Unqueue(row.reading(), PlayerTable::user_buff);
}

void ReadRankings(CurrentUser& user, const StoredRow& row) {
    // Nothing is cleared or unqueued here, because SetRankingScore edits the held score without
    // queuing a save. Each ranking of kRankings needs its line in PlayerRankings::EntryOf, which
    // throws std::out_of_range, not BadColumn, for a column it does not know.
    for (const Ranking& ranking : kRankings) {
        row.Read(ranking.column,
                 [&](auto& column) { user.SetRankingScore(row.reading(), ranking.column, column.Double()); });
    }
}

void ReadMail(CurrentUser& user, const StoredRow& row) {
    user.set_shop_mails({});
    row.Read("shop", [&](const TypedColumn& column) {
        // The ids are gathered in a local list and set once, so a single malformed id leaves the
        // mail empty instead of half loaded.
        std::vector<int> shop_ids;
        for (const TypedColumn& id : column.List()) shop_ids.push_back(id.Int());
        user.set_shop_mails(std::move(shop_ids));
    });
    user.Unqueue(row.reading(), PlayerTable::user_mail);
}

void ReadTier(CurrentUser& user, const StoredRow& row) {
    const auto& abilities = ChartAssistant::main().tierup_ability;
    user.tier().Reset();
    user.tier_ability.Clear(row.reading());
    for (const TierupAbilityDesign& design : abilities)
        user.tier_ability.Emplace(row.reading(), design.id, design.id);

    row.Read("grade", [&](auto& column) { user.tier().set_grade(column.Int()); });
    row.ForEachId("a_", [&](int id, auto& column) {
        // The result of Find is used without a test. That holds because Known has just shown that
        // the chart has the id, and the loop above gave each chart row an entry.
        user.tier_ability.Find(Known(id, abilities))->set_level(column.Int());
    });
    user.Unqueue(row.reading(), PlayerTable::user_tier);
}

void ReadContests(CurrentUser& user, const StoredRow& row) {
    const auto& contests = ChartAssistant::main().contest;
    user.contests.Clear(row.reading());
    for (const ContestDesign& design : contests) user.contests.Emplace(row.reading(), design.id, design.id);
    row.ForEachId("c_", [&](int id, auto& column) {
        // As with the tier abilities, Find relies on the entries made from the chart just above
        // and on Known having checked the id.
        user.contests.Find(Known(id, contests))->Deserialize(row.reading(), column);
    });
    user.Unqueue(row.reading(), PlayerTable::user_contest);
}

}  // namespace ember
