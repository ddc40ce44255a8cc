/*
 * Finds the exchange pools in the tables, prices them, and carries out an exchange. An exchange
 * goes through fixed steps: check that the pool can give something, check the price, roll the
 * prizes, commit payment and prizes together, then log. CanExchange answers beforehand whether the
 * pool can give and the player can pay, without rolling. The rolls are made in memory, so nothing
 * is granted unless the commit succeeds.
 */
#include "game/equipment/exchange/exchange_pools.h"

#include <algorithm>

#include "game/core/true_time.h"
#include "game/core/util/calculators.h"
#include "game/data/chart_assistant.h"
#include "game/items/economy/change.h"
#include "game/items/economy/economy_log.h"
#include "game/items/economy/prices.h"
#include "game/server/current_user.h"

namespace ember {
namespace {

constexpr int kPermanent = 0;

Price PriceOf(const ExchangeDesign& design, int count) {
    return PriceIn(design.goods_id, ExchangePrice(design, count));
}

// Must follow the commit: keep_goods is read from the player now, so it is the amount after
// payment and prizes.
void LogExchange(const ExchangeDesign& design, const Rewards& rewards, const Price& price, bool event) {
    LogParameters own{{"box_id", static_cast<int>(design.goods_id)}};
    AddLines(own, "get_reward", rewards);
    own.emplace_back("keep_goods", CurrentUser::main()[design.goods_id]);
    own.emplace_back("use_goods", price.amount);
    LogWithLevels(event ? "log_exchange_roll" : "log_exchange_per", own);
}

}  // namespace

const ExchangeDesign* PermanentPool() {
    return ChartAssistant::main().exchange.FindIf(
        [](const ExchangeDesign& row) { return row.id == kPermanent; });
}

const ExchangeDesign* EventPoolAt(Ticks local_now) {
    return ChartAssistant::main().exchange.FindIf([local_now](const ExchangeDesign& row) {
        return row.id != kPermanent && row.start_date <= local_now && local_now <= row.end_date;
    });
}

const ExchangeDesign* RunningEventPool() {
    return TrueTime::IsKnown() ? EventPoolAt(TrueTime::NowLocal()) : nullptr;
}

std::vector<ExchangeListDesign> PrizesOf(int id) {
    std::vector<ExchangeListDesign> prizes;
    for (const ExchangeListDesign& row : ChartAssistant::main().exchange_list) {
        if (row.id == id) prizes.push_back(row);
    }
    return prizes;
}

bool ExchangeCalculator::CanWin() const {
    return std::ranges::any_of(list_, [](const ExchangeListDesign& row) { return row.probability > 0; });
}

// The weights keep the list's order, so the picked index fits the row: with weights 70 and 30 the
// second row wins 30 times in 100 on average. The pointer lasts until the next Set or the
// calculator's end.
const ExchangeListDesign* ExchangeCalculator::Get() const {
    std::vector<int> weights;
    weights.reserve(list_.size());
    // A negative weight in the table counts as none.
    for (const ExchangeListDesign& row : list_) weights.push_back(std::max(row.probability, 0));
    const std::optional<size_t> pick = PickByWeight(weights);
    return pick ? &list_[*pick] : nullptr;
}

double ExchangePrice(const ExchangeDesign& design, int count) {
    // Cast before multiplying: 100 times 30,000,000 is 3,000,000,000, more than a 32-bit int
    // holds.
    return static_cast<double>(count) * design.goods_count;
}

bool CanExchange(const ExchangeDesign* design, int count) {
    // A price of zero or less closes the pool and does not make it free.
    if (!design || count <= 0 || design->goods_count <= 0) return false;
    ExchangeCalculator calculator;
    calculator.Set(PrizesOf(design->id));
    return calculator.CanWin() && PriceOf(*design, count).CanBePaid();
}

std::optional<Rewards> Exchange(const ExchangeDesign& design, int count, bool event) {
    ExchangeCalculator calculator;
    calculator.Set(PrizesOf(design.id));
    if (count <= 0 || design.goods_count <= 0 || !calculator.CanWin()) return std::nullopt;

    const Price price = PriceOf(design, count);
    if (!CheckPrices({price})) return std::nullopt;
    Rewards rewards;
    // Each roll uses the full list again, so one prize can be won several times.
    for (int i = 0; i < count; ++i) {
        if (const ExchangeListDesign* won = calculator.Get()) {
            AddReward(rewards, RewardItem::Goods(won->goods_id, won->goods_count));
        }
    }
    if (!Commit({.prices = {price}, .goods = rewards})) return std::nullopt;
    LogExchange(design, rewards, price, event);
    return rewards;
}

}  // namespace ember
