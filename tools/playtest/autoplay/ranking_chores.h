// The automatic player's look at the rankings.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Every few rounds, opens the rankings from the main screen, reads the next tab and the rewards of its bands.
void LookAtRankings(Hands& hands);

}  // namespace ember::playtest
