#pragma once

#include <array>

#include "game/data/rows/agit_rows.h"
#include "game/data/rows/defence_rows.h"
#include "game/data/rows/dungeon_rows.h"
#include "game/server/change_log.h"
#include "game/server/table_param.h"

// The player's results in the five special modes. A best or a flag that is set queues its column in the
// mode's table; the current run's values are never saved.
namespace ember {

// Which of the three monsters of one brother-agit stage the player has ever killed.
class AgitStatistic {
public:
    explicit AgitStatistic(int id) : id(id) {}

    const int id;
    const std::array<bool, 3>& kill() const { return kill_; }
    void set_kill(const std::array<bool, 3>& kill);

    static const AgitSettingDesign& setting();
    const AgitStageDesign& design() const;
    bool complete() const;
    // The first stage is open, and each later one once the stage before it is complete.
    bool opened() const;

private:
    Saved<std::array<bool, 3>> kill_;
};

// The best brother-dungeon run, and the run that is going on or has just ended.
class BrotherDungeonStatistic {
public:
    int best_boss_kill() const { return best_boss_kill_; }
    void set_best_boss_kill(int kills);
    int best_brother_kill() const { return best_brother_kill_; }
    void set_best_brother_kill(int kills);
    int current_boss_kill = 0;
    int current_brother_kill = 0;
    double upgrade_weapon_reward_count = 0;
    // The limit-break materials gained in the run, in the order in which they first dropped.
    Pairs<ItemID, double> maxup_weapon_rewards;

    int total_kill_count() const { return current_boss_kill + current_brother_kill; }

    // The run's amount of one limit-break material. Setting any other item does nothing.
    double operator[](ItemID material) const;
    void Set(ItemID material, double amount);

    // Starts a run; the best values stay.
    void Reset();

private:
    Saved<int> best_boss_kill_ = 0;
    Saved<int> best_brother_kill_ = 0;
};

// Whether one damage milestone has paid its reward.
class DamageDungeonItem {
public:
    explicit DamageDungeonItem(int id) : id(id) {}

    const int id;
    // Queues the milestone's column in user_damagedungeon.
    bool rewarded() const { return rewarded_; }
    void set_rewarded(bool rewarded);

    const DamageDungeonRewardDesign& design() const;

private:
    Saved<bool> rewarded_ = false;
};

// The best and the current run of one defence stage.
class DefenceStatistic {
public:
    explicit DefenceStatistic(int id) : id(id) {}

    const int id;
    int best_kill() const { return best_kill_; }
    int best_wave() const { return best_wave_; }
    // The level's column in user_defence: the best kills and the best waves, "12,3".
    void set_best(int kills, int waves);
    int current_kill = 0;
    int current_wave = 0;
    double kill_reward_count = 0;
    double wave_reward_count = 0;

    const SpecialStageDesign& design() const;
    // What the best run would pay with the player's present abilities.
    double best_kill_reward_count() const;
    double best_wave_reward_count() const;

    // Starts a run; the best values stay.
    void Reset();

private:
    Saved<int> best_kill_ = 0;
    Saved<int> best_wave_ = 0;
};

// The best and the current run against one huge boss.
class HugeBossStatistic {
public:
    explicit HugeBossStatistic(int id) : id(id) {}

    const int id;
    // The columns "st_{id}" and "win_{id}" of user_hugeboss.
    double best_damage() const { return best_damage_; }
    void set_best_damage(double damage);
    bool win() const { return win_; }
    void set_win(bool won);
    double reward_01_count = 0;
    double reward_02_count = 0;
    double accumulate_damage = 0;

    const HugeBossDesign& design() const;
    // The length of a run in seconds, and the boss's HP, with the player's abilities applied.
    double PlaySeconds() const;
    double boss_hp() const;

    bool complete() const;
    // The first boss is open, and each later one once the boss before it is complete.
    bool opened() const;
    // The share of the boss's HP that the best run dealt, from 0 to 1. Abilities can lower the HP to an
    // earlier run's damage, which then counts as a win: the level page saves it (SaveReachedWins).
    float best_rate() const;
    int best_feather_count() const;

    // Starts a run; the best damage and the win stay.
    void Reset();

private:
    Saved<double> best_damage_ = 0;
    Saved<bool> win_ = false;
};

}  // namespace ember
