// The automatic player's claims of the summon level rewards and of the videos' rewards, and its look at
// the rates and the dated offers.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// While the summon shortcut shows its dot, takes every level reward that waits, on each track.
void ClaimSummonLevels(Hands& hands);
// Watches every video that has not been watched, and takes what each pays.
void ClaimVideos(Hands& hands);
// Reads the summon rates and looks through both tabs of the limited-time shop, without buying.
void ReadOffers(Hands& hands);

}  // namespace ember::playtest
