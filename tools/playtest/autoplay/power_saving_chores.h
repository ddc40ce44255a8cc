// The automatic player's rests: it dims the game and lets it play on by itself for a while.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

class PowerSavingChores {
public:
    // Now and then, dims the game from the menu's bubble for half a minute, then slides the cover away.
    void Rest(Hands& hands, double now);

private:
    // The first rest comes once the player is under way.
    double next_rest_ = 240;
};

}  // namespace ember::playtest
