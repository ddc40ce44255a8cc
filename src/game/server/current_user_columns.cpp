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

void CurrentUser::set_exp(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    const double before = exp_;
    exp_ = levels.empty() ? exp : std::min<double>(exp, levels.back().min);
    QueueProfile("exp", exp_);
    if (exp_ != before) changed.Raise({PlayerTable::user_profile, 0, exp_ - before});
}

void CurrentUser::GainExp(double amount) {
    const auto& levels = ChartAssistant::main().account_level;
    if (amount <= 0 || (!levels.empty() && exp_ + amount >= levels.back().max)) return;
    set_exp(exp_ + amount);
}

void CurrentUser::set_real_stage(int stage) {
    real_stage_ = stage;
    QueueProfile("stage", stage);
}

void CurrentUser::set_costume_id(int id) {
    costume_id_ = id;
    QueueProfile("costume", id);
}

void CurrentUser::set_rir_level(int level) {
    rir_level_ = level;
    QueueProfile("rir_level", level);
}

void CurrentUser::set_core_level(int level) {
    core_level_ = level;
    QueueProfile("core_level", level);
}

void CurrentUser::set_core_maxup_level(int level) {
    core_maxup_level_ = level;
    QueueProfile("core_maxup_level", level);
}

void CurrentUser::set_best_gain_gold(double gain) {
    best_gain_gold_ = gain;
    QueueProfile("best_gain_gold", gain);
}

void CurrentUser::set_best_gain_core(double gain) {
    best_gain_core_ = gain;
    QueueProfile("best_gain_core", gain);
}

void CurrentUser::set_kill_monster_count(int64_t count) {
    kill_monster_count_ = count;
    QueueProfile("kill_count", count);
}

void CurrentUser::set_daily_kill_monster_count(int64_t count) {
    daily_kill_monster_count_ = count;
    QueueProfile("daily_kill_count", count);
}

void CurrentUser::set_first_login_ticks(Ticks time) {
    first_login_ticks_ = time;
    QueueProfile("first_login", time);
}

void CurrentUser::set_review(bool dealt_with) {
    review_ = dealt_with;
    QueueProfile("review", dealt_with);
}

void CurrentUser::set_first_failed_boss(bool failed) {
    first_failed_boss_ = failed;
    QueueProfile("first_failed_boss", failed);
}

void CurrentUser::set_last_save(Ticks time) {
    session.last_save = time;
    QueueProfile("last_save", time);
}

void CurrentUser::set_acc_offline_bonus_ticks(Ticks duration) {
    acc_offline_bonus_ticks_ = duration;
    QueueProfile("acc_offline_bonus_ticks", duration);
}

void CurrentUser::set_daily_bonus_count(int count) {
    daily_bonus_count_ = count;
    QueueProfile("daily_bonus_count", count);
}

void CurrentUser::set_last_daily_bonus_ticks(Ticks time) {
    last_daily_bonus_ticks_ = time;
    QueueProfile("last_daily_bonus_ticks", time);
}

void CurrentUser::set_weekly_bonus_count(int count) {
    weekly_bonus_count_ = count;
    QueueProfile("weekly_bonus_count", count);
}

void CurrentUser::set_last_weekly_bonus_ticks(Ticks time) {
    last_weekly_bonus_ticks_ = time;
    QueueProfile("last_weekly_bonus_ticks", time);
}

void CurrentUser::set_left_weapon_id(int id) {
    left_weapon_id_ = id;
    Queue(PlayerTable::user_weapon, 0, "l_weapon", id);
}

void CurrentUser::set_right_weapon_id(int id) {
    right_weapon_id_ = id;
    Queue(PlayerTable::user_weapon, 0, "r_weapon", id);
}

void CurrentUser::set_weapon_grade(int grade) {
    weapon_grade_ = grade;
    Queue(PlayerTable::user_weapon, 0, "grade", grade);
}

void CurrentUser::set_ring_id(int id) {
    ring_id_ = id;
    Queue(PlayerTable::user_accessory, 0, "ring", id);
}

void CurrentUser::set_pendant_id(int id) {
    pendant_id_ = id;
    Queue(PlayerTable::user_accessory, 0, "pendant", id);
}

void CurrentUser::set_ring_grade(int grade) {
    ring_grade_ = grade;
    Queue(PlayerTable::user_accessory, 0, "r_grade", grade);
}

void CurrentUser::set_pendant_grade(int grade) {
    pendant_grade_ = grade;
    Queue(PlayerTable::user_accessory, 0, "p_grade", grade);
}

void CurrentUser::set_zodo_costume_id(int id) {
    zodo_costume_id_ = id;
    Queue(PlayerTable::user_zodo, 0, "costume", id);
}

void CurrentUser::Set(PartsID id, bool owned) {
    parts_inventory[id] = owned;
    Queue(PlayerTable::user_zodo, static_cast<int>(id), NameOf(id), owned);
}

std::vector<PlayerTable> CurrentUser::TouchedTables() const {
    std::vector<PlayerTable> touched;
    for (const auto& [table, columns] : pending_) {
        if (!columns.empty()) touched.push_back(table);
    }
    return touched;
}

void CurrentUser::Queue(PlayerTable table, int id, std::string column, TypedColumn value, double change) {
    pending_[table].Set(std::move(column), std::move(value));
    changed.Raise({table, id, change});
}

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
        if (buff.unreadable && buff.elapsed_time == BuffSchedule::kNotRunning) continue;
        param.Set(std::string(column), buff.SavedSeconds());
    }
    return param;
}

TableParam CurrentUser::GetPeriodicallyQuestParam() {
    TableParam param;
    for (QuestItem& quest : quest_inventory) {
        if (!quest.needs_saving()) continue;
        param.Merge(quest.param());
        quest.dirty = false;
    }
    if (newbie_item->needs_saving()) param.Set("newbie", newbie_item->Serialize());
    return param;
}

TableParam CurrentUser::GetFirstProfileParam() {
    return {{"rir_level", 1}, {"stage", 1}, {"costume", 1}};
}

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

TableParam CurrentUser::GetFirstZodo() {
    return {{"costume", 1}, {"maxup_level", 1}, {NameOf(ZodoCostumeID::cs_01), 1}};
}

}  // namespace ember
