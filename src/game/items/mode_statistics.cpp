/*
 * Holds the player's records in the special modes and derives rewards, boss strength and unlocking
 * from them. Setters store a result and queue its column with CurrentUser; they do not compare it
 * with the old one, so the caller decides what counts as a best. Derived values are computed on
 * each call from the chart row and the present abilities, so they can change without a new run.
 * Each Reset clears only the current run's fields and queues nothing.
 */
#include "game/items/mode_statistics.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/server/current_user.h"
#include "game/server/save.h"

namespace ember {
namespace {

// Goes by the records' own ids, which may have gaps and need not be their keys.
template <class Record>
bool PreviousIsComplete(const RecordMap<int, Record>& records, int id) {
    const Record* previous = nullptr;
    for (const Record& record : records) {
        // Finds the largest id below the given one, in whatever order the records come: among 1, 3
        // and 7, the one before 7 is 3.
        if (record.id < id && (!previous || record.id > previous->id)) previous = &record;
    }
    // Nothing lies before the lowest id, so that stage is open from the start.
    return !previous || previous->complete();
}

}  // namespace

const AgitSettingDesign& AgitStatistic::setting() {
    return ChartAssistant::main().agit_setting.At(1);
}

const AgitStageDesign& AgitStatistic::design() const {
    return ChartAssistant::main().agit_stage.At(id);
}

bool AgitStatistic::complete() const {
    return kill_[0] && kill_[1] && kill_[2];
}

bool AgitStatistic::opened() const {
    return PreviousIsComplete(CurrentUser::main().agit_sessions, id);
}

void AgitStatistic::set_kill(const std::array<bool, 3>& kill) {
    kill_ = kill;
    // One column carries all three flags, so a caller that adds a kill must pass the earlier ones
    // too.
    CurrentUser::main().Queue(PlayerTable::user_agit, id, Format("st_{0}", id),
                              Format("{0},{1},{2}", kill_[0], kill_[1], kill_[2]));
}

void BrotherDungeonStatistic::set_best_boss_kill(int kills) {
    best_boss_kill_ = kills;
    CurrentUser::main().Queue(PlayerTable::user_brother, 0, "best_boss", kills);
}

void BrotherDungeonStatistic::set_best_brother_kill(int kills) {
    best_brother_kill_ = kills;
    CurrentUser::main().Queue(PlayerTable::user_brother, 0, "best_brother", kills);
}

double BrotherDungeonStatistic::operator[](ItemID material) const {
    const auto held = std::ranges::find(maxup_weapon_rewards, material, &std::pair<ItemID, double>::first);
    // A material that has not dropped in this run reads as 0, and reading does not add an entry.
    return held == maxup_weapon_rewards.end() ? 0 : held->second;
}

void BrotherDungeonStatistic::Set(ItemID material, double amount) {
    // The check relies on the limit-break materials having consecutive ids from maxup_01 to
    // maxup_10.
    if (material < ItemID::maxup_01 || material > ItemID::maxup_10) return;
    auto held = std::ranges::find(maxup_weapon_rewards, material, &std::pair<ItemID, double>::first);
    // Adding at the end keeps the order of first drops. The iterator must be taken from emplace,
    // since the old one is no longer valid after the insertion.
    if (held == maxup_weapon_rewards.end()) held = maxup_weapon_rewards.emplace(held, material, 0);
    // A negative amount becomes 0, and the entry stays in the list with its place.
    held->second = std::max(0.0, amount);
}

void BrotherDungeonStatistic::Reset() {
    current_boss_kill = 0;
    current_brother_kill = 0;
    upgrade_weapon_reward_count = 0;
    maxup_weapon_rewards.clear();
}

const DamageDungeonRewardDesign& DamageDungeonItem::design() const {
    return ChartAssistant::main().damage_dungeon_reward.At(id);
}

void DamageDungeonItem::set_rewarded(bool rewarded) {
    rewarded_ = rewarded;
    CurrentUser::main().Queue(PlayerTable::user_damagedungeon, id, Format("d_{0}", id), *rewarded_);
}

const SpecialStageDesign& DefenceStatistic::design() const {
    return ChartAssistant::main().special_stage.At(id);
}

double DefenceStatistic::best_kill_reward_count() const {
    const double base = static_cast<double>(design().reward_count_01) * best_kill_;
    // The gain rate is the present one, so the same best run pays more once the ability grows.
    return AbilityAssistant::main().special_dungeon_01_gain_rate() * base;
}

double DefenceStatistic::best_wave_reward_count() const {
    const double base = static_cast<double>(design().reward_count_02) * best_wave_;
    return AbilityAssistant::main().special_dungeon_02_gain_rate() * base;
}

void DefenceStatistic::set_best(int kills, int waves) {
    best_kill_ = kills;
    best_wave_ = waves;
    // Both values share one column and are written together, so neither can be set without the
    // other.
    CurrentUser::main().Queue(PlayerTable::user_defence, id, Format("st_{0}", id),
                              Format("{0},{1}", *best_kill_, *best_wave_));
}

void DefenceStatistic::Reset() {
    current_kill = 0;
    current_wave = 0;
    kill_reward_count = 0;
    wave_reward_count = 0;
}

const HugeBossDesign& HugeBossStatistic::design() const {
    return ChartAssistant::main().huge_boss.At(id);
}

double HugeBossStatistic::PlaySeconds() const {
    return design().battle_time + AbilityAssistant::main().parameter_hugeboss_add_time;
}

double HugeBossStatistic::boss_hp() const {
    // The rate is in ten-thousandths: at 2500, a boss with 1,000,000 HP is left with 750,000.
    return design().hp * (10000 - AbilityAssistant::main().parameter_hugeboss_hp_rate) / 10000;
}

bool HugeBossStatistic::complete() const {
    // A recorded win holds even when the best damage is below the boss's present HP.
    return win_ || best_damage_ >= boss_hp();
}

bool HugeBossStatistic::opened() const {
    return PreviousIsComplete(CurrentUser::main().huge_boss_sessions, id);
}

float HugeBossStatistic::best_rate() const {
    // Asking for completion first caps the share at 1 and also avoids a division by zero: with HP
    // lowered to 0, a best damage of 0 already completes the boss.
    return complete() ? 1 : static_cast<float>(best_damage_ / boss_hp());
}

void HugeBossStatistic::set_best_damage(double damage) {
    best_damage_ = damage;
    CurrentUser::main().Queue(PlayerTable::user_hugeboss, id, Format("st_{0}", id), damage);
}

void HugeBossStatistic::set_win(bool won) {
    win_ = won;
    CurrentUser::main().Queue(PlayerTable::user_hugeboss, id, Format("win_{0}", id), won ? 1 : 0);
}

int HugeBossStatistic::best_feather_count() const {
    const float percent = best_rate() * 100;
    // The reward is an amount for each percent of HP dealt: at 2 a percent, a best rate of 0.5
    // gives 100.
    return Saturate(AbilityAssistant::main().GetHugeBossDamageReward(design().reward_count_01) * percent);
}

void HugeBossStatistic::Reset() {
    reward_01_count = 0;
    reward_02_count = 0;
    accumulate_damage = 0;
}

}  // namespace ember
