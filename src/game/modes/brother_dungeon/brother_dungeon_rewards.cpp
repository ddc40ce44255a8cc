/*
 * Works out what kills in the den earn, adds it to a run's record and pays it to the player. A
 * live kill and a batch of simulated ones both go through AddKillRewards, so they follow the same
 * formula. For a batch, CountBrothers decides how many kills were brothers, by single rolls or by
 * a random draw of the whole count. CreditRun then pays the record's totals, and PaidGoods, which
 * works back from the new balances, has to come after it.
 */
#include "game/modes/brother_dungeon/brother_dungeon_rewards.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/random.h"

#include "base/format.h"
#include "game/data/chart_assistant.h"
#include "game/items/ability_assistant.h"
#include "game/items/mode_statistics.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

// Up to this many kills each is rolled as in a live run.
constexpr int64_t kRolledOneByOne = 4096;
// From this variance on, a count of rolls is as good as normal.
constexpr double kNormalFromVariance = 100;

// How many of `trials` draws of chance `share` succeed, for a share far from certainty in either direction:
// each success is a geometric gap after the last.
int64_t CountByGaps(int64_t trials, double share) {
    // A share of 0 would make log_miss 0 and the division below meaningless. CountBrothers gets
    // here with 0 when its share is exactly 0 or 1.
    if (share <= 0) return 0;
    const double log_miss = std::log1p(-share);
    int64_t successes = 0;
    double at = 0;
    for (;;) {
        // Turns a uniform number into the distance to the next success: at share 0.1 a draw of 0.5
        // gives log 0.5 / log 0.9 = 6.58, so 6 misses and a success on the 7th trial. Subtracting
        // from 1 keeps a draw of 0 away from the logarithm's pole.
        at += std::floor(std::log(1 - Random::Shared().Real()) / log_miss) + 1;
        if (at > static_cast<double>(trials)) return successes;
        ++successes;
    }
}

int64_t CountByNormal(int64_t trials, double share) {
    Random& random = Random::Shared();
    const double u = 1 - random.Real();
    // The Box-Muller transform: two uniform numbers make one standard normal value.
    const double z = std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * random.Real());
    const double n = static_cast<double>(trials);
    // Mean n * share plus z standard deviations: for 10000 trials at 0.5, z = 1 gives 5000 + 50 =
    // 5050. The tails can leave the possible range, hence the clamp below.
    const double count = std::round(n * share + z * std::sqrt(n * share * (1 - share)));
    return static_cast<int64_t>(std::clamp(count, 0.0, n));
}

}  // namespace

const BrotherDungeonMonstersDesign* BrotherDungeonRow(int kills) {
    const auto rows = ChartAssistant::main().brother_dungeon_monsters.rows();
    if (rows.empty()) return nullptr;
    const auto last = static_cast<int>(rows.size()) - 1;
    // Kills past the table stay on its last row: with 3 rows, 5 kills give index 2.
    return &rows[static_cast<std::size_t>(std::clamp(kills, 0, last))];
}

BrotherDungeonGain AddKillReward(BrotherDungeonStatistic& run, const BrotherDungeonMonstersDesign& row,
                                 bool brother) {
    return AddKillRewards(run, row, 1, brother ? 1 : 0);
}

// `brothers` is a part of `kills`, not an addition to it: every kill earns whetstones, and the
// brothers among them earn the row's crystal as well.
BrotherDungeonGain AddKillRewards(BrotherDungeonStatistic& run, const BrotherDungeonMonstersDesign& row,
                                  int64_t kills, int64_t brothers) {
    const AbilityAssistant& ability = AbilityAssistant::main();
    BrotherDungeonGain gain{.whetstones = ability.EarningWeaponUpgradeRate() * row.reward_count_01 *
                                          static_cast<double>(kills)};
    run.upgrade_weapon_reward_count += gain.whetstones;
    if (brothers > 0) {
        gain.crystal = row.reward_id_02;
        gain.crystals =
            ability.EarningWeaponMaxUpRate() * row.reward_count_02 * static_cast<double>(brothers);
        run.Set(gain.crystal, run[gain.crystal] + gain.crystals);
    }
    return gain;
}

int64_t CountBrothers(int64_t kills) {
    AbilityAssistant& ability = AbilityAssistant::main();
    if (kills <= kRolledOneByOne) {
        int64_t brothers = 0;
        for (int64_t kill = 0; kill < kills; ++kill) brothers += ability.RollBrotherAppears() ? 1 : 0;
        return brothers;
    }
    const double share = ability.BrotherAppearShare();
    // Counted on the rarer side, where the gaps are few.
    const double rarer = std::min(share, 1 - share);
    // The binomial variance picks the method: 10000 kills at 0.005 give 49.75 and are counted by
    // gaps, at 0.2 they give 1600 and go to the normal draw.
    const double variance = static_cast<double>(kills) * rarer * (1 - rarer);
    const int64_t rare =
        variance < kNormalFromVariance ? CountByGaps(kills, rarer) : CountByNormal(kills, rarer);
    // Above one half the misses were counted: at share 0.9, 1000 misses in 10000 kills leave 9000
    // brothers.
    return share <= 0.5 ? rare : kills - rare;
}

void CreditRun(const BrotherDungeonStatistic& run) {
    CurrentUser& user = CurrentUser::main();
    user.Add(ItemID::weapon_upgrade, run.upgrade_weapon_reward_count);
    for (const auto& [crystal, amount] : run.maxup_weapon_rewards) user.Add(crystal, amount);
}

LogParameters PaidGoods(const BrotherDungeonStatistic& run) {
    CurrentUser& user = CurrentUser::main();
    std::string kept;
    std::string gained;
    for (int id = static_cast<int>(ItemID::maxup_01); id <= static_cast<int>(ItemID::maxup_10); ++id) {
        const ItemID crystal{id};
        const double paid = run[crystal];
        // The balance already includes the payment, so taking it off gives what the player held
        // before.
        kept += Format("{0},", user[crystal] - paid);
        gained += Format("{0},", paid);
    }
    // Drops the comma after the last entry; the loop has run for each crystal id, so neither
    // string is empty.
    kept.pop_back();
    gained.pop_back();
    return {{"keep_kill_goods", user[ItemID::weapon_upgrade] - run.upgrade_weapon_reward_count},
            {"keep_bro_goods", kept},
            {"get_kill_goods", run.upgrade_weapon_reward_count},
            {"get_bro_goods", gained}};
}

}  // namespace ember
