// The automatic player's look at the chat.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Every few rounds, opens the chat from its ticker and reads it; every other time it also moves to another
// channel of the list. It never writes: a player who only reads cannot flood anyone.
void ReadChat(Hands& hands);

}  // namespace ember::playtest
