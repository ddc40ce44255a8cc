// What the other features ask of the main screen.
#pragma once

#include "engine/routine/routine.h"

namespace ember {

// The tabs under the fight.
enum class MainTab { upgrade, equipment };

// Opens the HUD and the tab bar, and waits until they are open. One that cannot be made is logged and passed
// over.
Routine OpenMainScreen();

// Switches the tab bar, if it is open, to a tab that is not locked.
void SelectMainTab(MainTab tab);

}  // namespace ember
