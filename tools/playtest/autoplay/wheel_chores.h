// The automatic player's turns of the spin wheel.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// While it holds a token, opens the wheel from the menu's bubble and spins: all at once from two tokens on,
// else once, watched to its end.
void SpinTheWheel(Hands& hands);

}  // namespace ember::playtest
