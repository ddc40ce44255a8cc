// The automatic player's claims on the passes and the challenges.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// While the drawer's pass button shows its dot, takes every free step that is open, in each pass. It watches
// no advertisement to take a step twice, and buys no pass.
void ClaimPasses(Hands& hands);

// While the challenges' button shows its dot, claims every step that is ready, challenge by challenge.
void ClaimChallenges(Hands& hands);

}  // namespace ember::playtest
