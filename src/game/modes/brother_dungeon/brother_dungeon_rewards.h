// What the enemies of the den are made of and what they pay. A live run and a simulated automatic one count
// their kills alike.
#pragma once

#include <cstdint>

#include "game/data/ids/item_id.h"
#include "game/items/economy/economy_log.h"

namespace ember {

struct BrotherDungeonMonstersDesign;
class BrotherDungeonStatistic;

// The row of the enemy that comes after `kills` kills in a run: the rows in their order, and the last one
// again from there on. None when the table has no rows.
const BrotherDungeonMonstersDesign* BrotherDungeonRow(int kills);

// What a kill, or a batch of kills of one row, added to the run.
struct BrotherDungeonGain {
    double whetstones = 0;
    // A brother's crystal; none for a boss.
    ItemID crystal{};
    double crystals = 0;
};

// Adds a kill's reward to the run. Every enemy pays whetstones and a brother a crystal besides; the kill
// counts are left to the caller.
BrotherDungeonGain AddKillReward(BrotherDungeonStatistic& run, const BrotherDungeonMonstersDesign& row,
                                 bool brother);
// The same for `kills` enemies of one row, `brothers` of them brothers.
BrotherDungeonGain AddKillRewards(BrotherDungeonStatistic& run, const BrotherDungeonMonstersDesign& row,
                                  int64_t kills, int64_t brothers);

// How many of `kills` enemies turn out brothers, each rolled afresh. A large batch draws the count from the
// distribution of its rolls at once, so that a best of any size is replayed without a wait.
int64_t CountBrothers(int64_t kills);

// Pays the run's whetstones and crystals into the live inventory.
void CreditRun(const BrotherDungeonStatistic& run);

// What the player held before the run was paid and what it paid, for the analytics of a result. Call it
// once the run has been paid.
LogParameters PaidGoods(const BrotherDungeonStatistic& run);

}  // namespace ember
