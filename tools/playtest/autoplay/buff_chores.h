// The automatic player's advertisement buffs.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Once a boss has won, starts every buff that is not running: for free while it can, and for an
// advertisement when it may watch them. The opening is paced without them.
void StartBuffs(Hands& hands, bool watches_ads);

}  // namespace ember::playtest
