// The player's profile and amounts, each the type of its table (table_record.h).
#pragma once

#include <map>
#include <optional>

#include "base/ticks.h"
#include "game/data/ids/item_id.h"
#include "game/server/table_record.h"

namespace ember {

class PlayerProfile : public TableRecord {
public:
    PlayerProfile() : TableRecord(PlayerTable::user_profile) {}

    int real_stage() const { return real_stage_; }
    void set_real_stage(int stage);
    // Whether a stage boss has ever beaten the player, which offers the way back to the boss.
    bool first_failed_boss() const { return first_failed_boss_; }
    void set_first_failed_boss(bool failed);
    double exp() const { return exp_; }
    void set_exp(double exp);  // stops at the last account level
    // Experience that would reach the end of the last level is dropped.
    void GainExp(double amount);
    int account_level() const { return AccountLevelOf(exp_); }
    static int AccountLevelOf(double exp);
    // The account levels that a change of the player rose by: only a gain of experience raises any.
    int AccountLevelsGained(const PlayerChange& change) const;
    int costume_id() const { return costume_id_; }
    void set_costume_id(int id);
    int rir_level() const { return rir_level_; }
    void set_rir_level(int level);
    int total_rir_level() const;  // with the extra levels of arts and weapons
    int core_level() const { return core_level_; }
    void set_core_level(int level);
    int core_maxup_level() const { return core_maxup_level_; }
    void set_core_maxup_level(int level);
    double best_gain_gold() const { return best_gain_gold_; }
    void set_best_gain_gold(double gain);
    double best_gain_core() const { return best_gain_core_; }
    void set_best_gain_core(double gain);
    // Raises each best gain that a normal round's gold or cores, before the jackpot and the buff, go past.
    void RaiseBestGains(double gold, double cores);
    int64_t kill_monster_count() const { return kill_monster_count_; }
    void set_kill_monster_count(int64_t count);
    int64_t daily_kill_monster_count() const { return daily_kill_monster_count_; }
    void set_daily_kill_monster_count(int64_t count);
    Ticks first_login_ticks() const { return first_login_ticks_; }
    void set_first_login_ticks(Ticks time);
    bool review() const { return review_; }
    void set_review(bool dealt_with);
    Ticks acc_offline_bonus_ticks() const { return acc_offline_bonus_ticks_; }
    void set_acc_offline_bonus_ticks(Ticks duration);
    // Today's play time, for the play-time pass. None until the profile is read; from then on it runs with
    // the game's clock, and is queued for the periodic save (QueuePlayTime) rather than as it runs.
    std::optional<Ticks> daily_play_time() const;
    void set_daily_play_time(Ticks duration);
    void QueuePlayTime();

    // Attendance bonuses, in loops of 30 days. A finished loop stays current until the next local day.
    int daily_bonus_count() const { return daily_bonus_count_; }
    void set_daily_bonus_count(int count);
    Ticks last_daily_bonus_ticks() const { return last_daily_bonus_ticks_; }
    void set_last_daily_bonus_ticks(Ticks time);
    int daily_bonus_loop_count() const;
    int daily_bonus_count_in_month() const;
    int weekly_bonus_count() const { return weekly_bonus_count_; }
    void set_weekly_bonus_count(int count);
    Ticks last_weekly_bonus_ticks() const { return last_weekly_bonus_ticks_; }
    void set_last_weekly_bonus_ticks(Ticks time);

    // A new player's row.
    static TableParam FirstRow();

private:
    Saved<int> real_stage_ = 1;
    Saved<double> exp_ = 0;
    Saved<int> costume_id_ = 1;
    Saved<int> rir_level_ = 1;
    Saved<int> core_level_ = 0;
    Saved<int> core_maxup_level_ = 0;
    Saved<double> best_gain_gold_ = 1;
    Saved<double> best_gain_core_ = 1;
    Saved<int64_t> kill_monster_count_ = 0;
    Saved<int64_t> daily_kill_monster_count_ = 0;
    Saved<Ticks> first_login_ticks_ = 0;
    Saved<bool> review_ = false;
    Saved<bool> first_failed_boss_ = false;
    Saved<Ticks> acc_offline_bonus_ticks_ = 0;
    // The play time as it stood when the clock had run `play_time_since_`.
    std::optional<Ticks> play_time_;
    Saved<Ticks> play_time_since_ = 0;
    Saved<int> daily_bonus_count_ = 0;
    Saved<Ticks> last_daily_bonus_ticks_ = 0;
    Saved<int> weekly_bonus_count_ = 0;
    Saved<Ticks> last_weekly_bonus_ticks_ = 0;
};

// The amounts. A write never goes below 0, queues the column and announces the change. Asking for an amount
// makes an entry for it.
class PlayerInventory : public TableRecord {
public:
    PlayerInventory() : TableRecord(PlayerTable::user_inventory) {}

    const std::map<ItemID, double>& amounts() const { return amounts_; }
    double operator[](ItemID id) {
        if (ChangeLog::Recording() && !amounts_.contains(id)) NoteEntry(amounts_, id);
        return amounts_[id];
    }
    void ClearAmounts(Reading) { amounts_.clear(); }
    void Set(ItemID id, double amount);
    void Add(ItemID id, double change) { Set(id, (*this)[id] + change); }
    bool remove_ads();

private:
    std::map<ItemID, double> amounts_;
};

}  // namespace ember
