/*
 * Keeps the profile and the item amounts in memory and queues a column for each value that is set.
 * A profile setter stores the value and then queues it under its column name; only the experience
 * and the item amounts also pass along by how much they changed, and AccountLevelsGained relies on
 * that for the experience. Account levels, bonus loops and today's play time are not stored as
 * such but worked out on request from the saved values, the data tables and the clock.
 */
#include "game/server/profile_records.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "game/core/true_time.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"

namespace ember {

namespace {

constexpr int kDaysPerBonusLoop = 30;

}  // namespace

void PlayerProfile::set_exp(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    const double before = exp_;
    // The cap is the lower bound of the last level. If that level runs from 1000 to 2000, setting
    // 1500 stores 1000. The change queued below is taken after the cap, so it tells what was
    // really gained. Without a loaded table there is no cap.
    exp_ = levels.empty() ? exp : std::min<double>(exp, levels.back().min);
    Queue(0, "exp", *exp_, exp_ - before);
}

void PlayerProfile::GainExp(double amount) {
    const auto& levels = ChartAssistant::main().account_level;
    // A gain is dropped whole, not trimmed. With a last level of 1000 to 2000 and 900 held, 200
    // more is accepted and capped at 1000 by set_exp, while 1100 more would reach 2000 and leaves
    // the 900 as it is.
    if (amount <= 0 || (!levels.empty() && exp_ + amount >= levels.back().max)) return;
    set_exp(exp_ + amount);
}

int PlayerProfile::AccountLevelsGained(const PlayerChange& change) const {
    // The experience is the one column of the profile that tells by how much it changed.
    if (change.table != PlayerTable::user_profile || change.change <= 0) return 0;
    // Rebuilds the earlier experience by subtraction, so it must be asked before the experience
    // changes again. With levels from 0 to 100 and from 100 to 200, a change of 100 that led to
    // 150 gives one level.
    return AccountLevelOf(exp_) - AccountLevelOf(exp_ - change.change);
}

// A level covers its lower bound but not its upper one: with level 1 from 0 to 100 and level 2
// from 100 to 200, 100 is level 2. Past the end the last level reached is returned, so 250 is
// still level 2, and below the start it is the first. The table must not be empty.
int PlayerProfile::AccountLevelOf(double exp) {
    const auto& levels = ChartAssistant::main().account_level;
    const AccountLevelDesign* reached = &levels.front();
    for (const AccountLevelDesign& level : levels) {
        if (level.min > exp) continue;
        if (exp < level.max) return level.id;
        reached = &level;
    }
    return reached->id;
}

int PlayerProfile::total_rir_level() const {
    return rir_level_ + (AbilityAssistant::Exists() ? AbilityAssistant::main().content_level : 0);
}

// On the day of the 30th bonus the count of 30 still gives loop 0, so the month shows 30 of 30;
// from the next local day it gives loop 1 and the month shows 0. A count of 45 is loop 1 with 15
// in the month on any day.
int PlayerProfile::daily_bonus_loop_count() const {
    const int loops = daily_bonus_count_ / kDaysPerBonusLoop;
    if (loops == 0 || daily_bonus_count_ % kDaysPerBonusLoop != 0) return loops;
    const bool finished_today = StartOfDay(last_daily_bonus_ticks_) == StartOfDay(TrueTime::NowLocal());
    return finished_today ? loops - 1 : loops;
}

int PlayerProfile::daily_bonus_count_in_month() const {
    return daily_bonus_count_ - daily_bonus_loop_count() * kDaysPerBonusLoop;
}

void PlayerProfile::set_real_stage(int stage) {
    real_stage_ = stage;
    Queue(0, "stage", stage);
}

void PlayerProfile::set_costume_id(int id) {
    costume_id_ = id;
    Queue(0, "costume", id);
}

void PlayerProfile::set_rir_level(int level) {
    rir_level_ = level;
    Queue(0, "rir_level", level);
}

void PlayerProfile::set_core_level(int level) {
    core_level_ = level;
    Queue(0, "core_level", level);
}

void PlayerProfile::set_core_maxup_level(int level) {
    core_maxup_level_ = level;
    Queue(0, "core_maxup_level", level);
}

void PlayerProfile::set_best_gain_gold(double gain) {
    best_gain_gold_ = gain;
    Queue(0, "best_gain_gold", gain);
}

void PlayerProfile::set_best_gain_core(double gain) {
    best_gain_core_ = gain;
    Queue(0, "best_gain_core", gain);
}

std::optional<Ticks> PlayerProfile::daily_play_time() const {
    if (!play_time_) return std::nullopt;
    // If 600 was set when the clock stood at 100, the result at 250 is 750.
    return *play_time_ + TrueTime::Elapsed() - play_time_since_;
}

void PlayerProfile::set_daily_play_time(Ticks duration) {
    // This is a plain optional, not a Saved value, so it is noted by hand, before the assignment
    // replaces the old value.
    NoteValue(play_time_);
    play_time_ = duration;
    play_time_since_ = TrueTime::Elapsed();
    Queue(0, "daily_play_time", duration);
}

// Queues the running total without moving the base or its clock mark, so calling it often counts
// nothing twice. Before the profile is read it queues nothing and the stored time stays.
void PlayerProfile::QueuePlayTime() {
    if (const std::optional<Ticks> played = daily_play_time()) Queue(0, "daily_play_time", *played);
}

void PlayerProfile::RaiseBestGains(double gold, double cores) {
    if (best_gain_gold_ < gold) set_best_gain_gold(gold);
    if (best_gain_core_ < cores) set_best_gain_core(cores);
}

void PlayerProfile::set_kill_monster_count(int64_t count) {
    kill_monster_count_ = count;
    Queue(0, "kill_count", count);
}

void PlayerProfile::set_daily_kill_monster_count(int64_t count) {
    daily_kill_monster_count_ = count;
    Queue(0, "daily_kill_count", count);
}

void PlayerProfile::set_first_login_ticks(Ticks time) {
    first_login_ticks_ = time;
    Queue(0, "first_login", time);
}

void PlayerProfile::set_review(bool dealt_with) {
    review_ = dealt_with;
    Queue(0, "review", dealt_with);
}

void PlayerProfile::set_first_failed_boss(bool failed) {
    first_failed_boss_ = failed;
    Queue(0, "first_failed_boss", failed);
}

void PlayerProfile::set_acc_offline_bonus_ticks(Ticks duration) {
    acc_offline_bonus_ticks_ = duration;
    Queue(0, "acc_offline_bonus_ticks", duration);
}

void PlayerProfile::set_daily_bonus_count(int count) {
    daily_bonus_count_ = count;
    Queue(0, "daily_bonus_count", count);
}

void PlayerProfile::set_last_daily_bonus_ticks(Ticks time) {
    last_daily_bonus_ticks_ = time;
    Queue(0, "last_daily_bonus_ticks", time);
}

void PlayerProfile::set_weekly_bonus_count(int count) {
    weekly_bonus_count_ = count;
    Queue(0, "weekly_bonus_count", count);
}

void PlayerProfile::set_last_weekly_bonus_ticks(Ticks time) {
    last_weekly_bonus_ticks_ = time;
    Queue(0, "last_weekly_bonus_ticks", time);
}

// These match the defaults of the members, so a new row and an unread profile agree.
TableParam PlayerProfile::FirstRow() {
    return {{"rir_level", 1}, {"stage", 1}, {"costume", 1}};
}

void PlayerInventory::Set(ItemID id, double amount) {
    // Clamping would turn it into 0 and so empty the purse.
    if (std::isnan(amount)) return LogError("The new amount of {} is not a number", NameOf(id));
    // Must precede the subscript below, which creates a missing entry and would hide that there
    // was none.
    NoteEntry(amounts_, id);
    double& held = amounts_[id];
    const double change = amount - held;
    if (change != 0) {
        held = std::max(0.0, amount);
        // ReadInventory reads the same "i_" columns back, so item 12 is stored as i_12. An
        // unchanged amount queues nothing.
        Queue(static_cast<int>(id), Format("i_{0}", static_cast<int>(id)), held, change);
    }
}

// Either item is enough. Asking may add empty entries, hence no const.
bool PlayerInventory::remove_ads() {
    return (*this)[ItemID::remove_ads] > 0 || (*this)[ItemID::remove_buff_ads] > 0;
}

}  // namespace ember
