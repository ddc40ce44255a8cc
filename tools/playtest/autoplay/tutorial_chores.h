// The automatic player's way with the tours of newly opened contents.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Follows a tour that has come up, tapping what it lights, as a new player does. A tour that would start a
// special mode, or whose light cannot be tapped, is skipped, so that the modes keep their own schedule.
void FollowTutorial(Hands& hands);

}  // namespace ember::playtest
