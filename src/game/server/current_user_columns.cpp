// Which columns of the player tables the live player's values go to.
#include <algorithm>

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/data/ids/costume_id.h"
#include "game/data/ids/parts_id.h"
#include "game/data/ids/zodo_costume_id.h"
#include "game/items/buff_schedule.h"
#include "game/items/newbie_item.h"
#include "game/items/quest_item.h"
#include "game/items/workout_item.h"
#include "game/server/current_user.h"

namespace ember {

// Caps the experience at the `min` of the last account level row, so it stops at the start of the
// top level. With a last `min` of 5000, 5200 is kept and queued as 5000, while 4800 stays as it
// is. An empty chart sets no cap.
void CurrentUser::set_exp(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    exp_ = levels.empty() ? exp : std::min<double>(exp, levels.back().min);
    profile_param.Set("exp", exp_);
}

// The column is called "stage" but takes the real stage, so the fake stage of a travel does not
// belong here.
void CurrentUser::set_real_stage(int stage) {
    real_stage_ = stage;
    profile_param.Set("stage", stage);
}

void CurrentUser::set_costume_id(int id) {
    costume_id_ = id;
    profile_param.Set("costume", id);
}

void CurrentUser::set_rir_level(int level) {
    rir_level_ = level;
    profile_param.Set("rir_level", level);
}

void CurrentUser::set_core_level(int level) {
    core_level_ = level;
    profile_param.Set("core_level", level);
}

void CurrentUser::set_core_maxup_level(int level) {
    core_maxup_level_ = level;
    profile_param.Set("core_maxup_level", level);
}

void CurrentUser::set_best_gain_gold(double gain) {
    best_gain_gold_ = gain;
    profile_param.Set("best_gain_gold", gain);
}

void CurrentUser::set_best_gain_core(double gain) {
    best_gain_core_ = gain;
    profile_param.Set("best_gain_core", gain);
}

// The total and the daily count are separate columns, and setting one leaves the other as it was.
void CurrentUser::set_kill_monster_count(int64_t count) {
    kill_monster_count_ = count;
    profile_param.Set("kill_count", count);
}

void CurrentUser::set_daily_kill_monster_count(int64_t count) {
    daily_kill_monster_count_ = count;
    profile_param.Set("daily_kill_count", count);
}

void CurrentUser::set_first_login_ticks(Ticks time) {
    first_login_ticks_ = time;
    profile_param.Set("first_login", time);
}

void CurrentUser::set_review(bool dealt_with) {
    review_ = dealt_with;
    profile_param.Set("review", dealt_with);
}

// This holds a length of time, while the other tick columns of the profile hold moments.
void CurrentUser::set_acc_offline_bonus_ticks(Ticks duration) {
    acc_offline_bonus_ticks_ = duration;
    profile_param.Set("acc_offline_bonus_ticks", duration);
}

void CurrentUser::set_daily_bonus_count(int count) {
    daily_bonus_count_ = count;
    profile_param.Set("daily_bonus_count", count);
}

void CurrentUser::set_last_daily_bonus_ticks(Ticks time) {
    last_daily_bonus_ticks_ = time;
    profile_param.Set("last_daily_bonus_ticks", time);
}

void CurrentUser::set_weekly_bonus_count(int count) {
    weekly_bonus_count_ = count;
    profile_param.Set("weekly_bonus_count", count);
}

void CurrentUser::set_last_weekly_bonus_ticks(Ticks time) {
    last_weekly_bonus_ticks_ = time;
    profile_param.Set("last_weekly_bonus_ticks", time);
}

void CurrentUser::set_left_weapon_id(int id) {
    left_weapon_id_ = id;
    weapon_param.Set("l_weapon", id);
}

void CurrentUser::set_right_weapon_id(int id) {
    right_weapon_id_ = id;
    weapon_param.Set("r_weapon", id);
}

void CurrentUser::set_weapon_grade(int grade) {
    weapon_grade_ = grade;
    weapon_param.Set("grade", grade);
}

void CurrentUser::set_ring_id(int id) {
    ring_id_ = id;
    accessory_param.Set("ring", id);
}

void CurrentUser::set_pendant_id(int id) {
    pendant_id_ = id;
    accessory_param.Set("pendant", id);
}

// Rings and pendants share one table, so their grade columns are told apart by the prefixes "r_"
// and "p_".
void CurrentUser::set_ring_grade(int grade) {
    ring_grade_ = grade;
    accessory_param.Set("r_grade", grade);
}

void CurrentUser::set_pendant_grade(int grade) {
    pendant_grade_ = grade;
    accessory_param.Set("p_grade", grade);
}

// The profile has a "costume" column too; the two stay apart only because each goes into its own
// table's set.
void CurrentUser::set_zodo_costume_id(int id) {
    zodo_costume_id_ = id;
    zodo_param.Set("costume", id);
}

// A part that is not owned is stored as false, not erased, so it still has an entry in the map and
// a column.
void CurrentUser::Set(PartsID id, bool owned) {
    parts_inventory[id] = owned;
    zodo_param.Set(NameOf(id), owned);
}

// The pointer leads into this player's own set: the caller must not delete it or keep it longer
// than the player.
TableParam* CurrentUser::PendingParam(PlayerTable table) {
    switch (table) {
        case PlayerTable::user_profile:
            return &profile_param;
        case PlayerTable::user_inventory:
            return &inventory_param;
        case PlayerTable::user_weapon:
            return &weapon_param;
        case PlayerTable::user_accessory:
            return &accessory_param;
        case PlayerTable::user_skill:
            return &skill_param;
        case PlayerTable::user_costume:
            return &costume_param;
        case PlayerTable::user_zodo:
            return &zodo_param;
        case PlayerTable::user_tier:
            return &tier_param;
        // Tables without a set here give null, so the caller has to check before using the result.
        default:
            return nullptr;
    }
}

// Takes columns for the profile alone; a call that names another table changes nothing and reports
// nothing.
void CurrentUser::UpdateParam(std::string_view table, std::string key, TypedColumn value) {
    if (table == NameOf(PlayerTable::user_profile)) profile_param.Set(std::move(key), std::move(value));
}

// Builds a new set from the running clocks and leaves the waiting columns alone. A workout whose
// time could not be read is left out, so its stored column is not overwritten with a made-up time.
TableParam CurrentUser::GetPeriodicallyWorkoutParam() {
    TableParam param;
    for (const WorkoutItem& workout : workout_inventory) {
        if (workout.retention() && !workout.time_unreadable)
            param.Set(workout.time_key(), workout.elapsed_time());
    }
    return param;
}

TableParam CurrentUser::GetPeriodicallyBuffParam() {
    TableParam param;
    for (const auto& [id, column] : EnumNames(BuffID{})) {
        const BuffSchedule& buff = (*this)[id];
        // Both conditions must hold to skip a buff. An unreadable one that is running has a time
        // worth saving, so it is written; one that is not running would only replace the stored
        // text.
        if (buff.unreadable && buff.elapsed_time == BuffSchedule::kNotRunning) continue;
        param.Set(std::string(column), buff.SavedSeconds());
    }
    return param;
}

// Gathering clears each quest's `dirty` mark, so the caller must save the set it gets: the marks
// no longer tell of these changes afterwards.
TableParam CurrentUser::GetPeriodicallyQuestParam() {
    TableParam param;
    for (QuestItem& quest : quest_inventory) {
        if (!quest.needs_saving()) continue;
        param.Merge(quest.param());
        quest.dirty = false;
    }
    // The whole newbie item goes into one column in its serialized form.
    if (newbie_item->needs_saving()) param.Set("newbie", newbie_item->Serialize());
    return param;
}

TableParam CurrentUser::GetFirstProfileParam() {
    return {{"rir_level", 1}, {"stage", 1}, {"costume", 1}};
}

// Each equipped id also needs its own weapon column, or the player would hold a weapon without a
// record. With 1101 as the first left weapon, that column is "wp_1101".
TableParam CurrentUser::GetFirstWeaponParam() {
    return {{"l_weapon", kFirstLeftWeapon},
            {"r_weapon", kFirstRightWeapon},
            {Format("wp_{0}", kFirstLeftWeapon), "1,1,0"},
            {Format("wp_{0}", kFirstRightWeapon), "1,1,0"}};
}

TableParam CurrentUser::GetFirstAccessoryParam() {
    return {{"ring", kFirstRing},
            {"pendant", kFirstPendant},
            {Format("r_{0}", kFirstRing), "1,1"},
            {Format("p_{0}", kFirstPendant), "1,1"}};
}

TableParam CurrentUser::GetFirstCostume() {
    return TableParam().Set(NameOf(CostumeID::cs_01), 1);
}

// Costume 1 is worn and the column of `cs_01` is set with it, so the mech starts in a costume it
// has.
TableParam CurrentUser::GetFirstZodo() {
    return {{"costume", 1}, {"maxup_level", 1}, {NameOf(ZodoCostumeID::cs_01), 1}};
}

}  // namespace ember
