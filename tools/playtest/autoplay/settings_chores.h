// The automatic player's look at the settings.
#pragma once

#include "tools/playtest/autoplay/hands.h"

namespace ember::playtest {

// Every few rounds, opens the settings and reads the next of their tabs. On the account tab it opens the
// terms, and it never logs out or deletes the account; elsewhere it changes nothing.
void LookAtSettings(Hands& hands);

}  // namespace ember::playtest
