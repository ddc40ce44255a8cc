#include "tools/playtest/autoplay/exchange_chores.h"

namespace ember::playtest {
namespace {

// The coins of one round are spent in no more trades than this, so that the round goes on to the rest.
constexpr int kMostTrades = 20;

constexpr const char* kTabs[] = {"ExchangePage/tab_exchange", "ExchangePage/tab_events"};
constexpr const char* kTrades[] = {"ExchangePage/btn_exchange_100", "ExchangePage/btn_exchange_10",
                                   "ExchangePage/btn_exchange_1"};

// The largest trade that can be paid, once.
bool TradeOnce(Hands& hands) {
    for (const char* trade : kTrades) {
        if (!hands.Tap(trade)) continue;
        hands.ReturnTo("ExchangePage");
        return true;
    }
    return false;
}

}  // namespace

void TradeSpareCoins(Hands& hands) {
    if (!Hands::Sees("Hud/dot_exchange") || !hands.Tap("Hud/btn_exchange")) return;
    int trades = 0;
    for (const char* tab : kTabs) {
        if (!hands.Tap(tab)) continue;
        while (trades < kMostTrades && TradeOnce(hands)) ++trades;
    }
}

}  // namespace ember::playtest
