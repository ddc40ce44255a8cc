// The automatic player's trades in the exchange centre.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// While the main screen's exchange button shows its dot, trades all that it holds, the largest trades first,
// in the permanent pool and then in the event's.
void TradeSpareCoins(Hands& hands);

}  // namespace ember::playtest
