// The automatic player's claims of the attendance bonuses.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// While the menu's bubble shows a bonus's dot, opens that bonus and claims today's day: the seven-day gift
// first, then the daily bonus.
void ClaimAttendance(Hands& hands);

}  // namespace ember::playtest
