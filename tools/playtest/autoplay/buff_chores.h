// The automatic player's advertisement buffs.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Starts every buff that is not running: for free while it can, and for an advertisement when it may watch
// them.
void StartBuffs(Hands& hands, bool watches_ads);

}  // namespace ember::playtest
