// The exchange centre's pools: which are open, what an exchange costs, and the roll over a pool's prizes.
#pragma once

#include <optional>
#include <vector>

#include "base/ticks.h"
#include "game/data/rows/goods_rows.h"
#include "game/items/economy/reward_item.h"

namespace ember {

// The first row of the permanent pool, or none.
const ExchangeDesign* PermanentPool();
// The first event row whose dates hold `local_now`, both ends included, or none.
const ExchangeDesign* EventPoolAt(Ticks local_now);
// At the server's time in the device's zone; none while that time is unknown.
const ExchangeDesign* RunningEventPool();

// The prizes of the pool `id`, in table order.
std::vector<ExchangeListDesign> PrizesOf(int id);

// One roll over a pool's prizes, each as likely as its weight.
class ExchangeCalculator {
public:
    void Set(std::vector<ExchangeListDesign> list) { list_ = std::move(list); }
    // Whether any prize can be won.
    bool CanWin() const;
    // The rolled row itself, so that two rows of one item each pay their own amount. None when no weight is
    // positive.
    const ExchangeListDesign* Get() const;

private:
    std::vector<ExchangeListDesign> list_;
};

// What `count` exchanges cost. Held as a double, since the count times the price may pass an int.
double ExchangePrice(const ExchangeDesign& design, int count);
// Whether there is a pool, it has a prize to give, and the player can pay `count` exchanges.
bool CanExchange(const ExchangeDesign* design, int count);

// Pays for `count` exchanges, grants what they roll, and saves both in one transaction. `event` names the
// pool in the analytics. Nothing, with nothing changed, when CanExchange is false.
std::optional<Rewards> Exchange(const ExchangeDesign& design, int count, bool event);

}  // namespace ember
